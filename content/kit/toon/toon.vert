VARYING vec4 paint;
// How much it faces the light, how deep it is in the fog, and whether it is lit at all.
VARYING vec3 shading;
VARYING vec2 place;

void MAIN()
{
    vec4 palette[9] = vec4[9](vec4(1.0), slot1, slot2, slot3, slot4, slot5, slot6, slot7, slot8);
    paint = COLOR * palette[int(UV1.x + 0.5)];
    place = UV0;
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);

    // The light stands above the camera's left shoulder, wherever the camera is.
    vec3 facing = normalize(mat3(VIEW_MATRIX) * (NORMAL_MATRIX * NORMAL));
    float depth = UV1.y > 1.5 ? 0.0 : (POSITION.w - fogRange.x) / (fogRange.y - fogRange.x);
    shading = vec3(dot(facing, vec3(-0.36, 0.66, 0.66)), depth, UV1.y > 0.5 ? 0.0 : 1.0);
}
