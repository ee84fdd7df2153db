VARYING vec4 paint;
VARYING vec3 shading;
VARYING vec2 place;

void MAIN()
{
    // Outside its rectangle, and on the side that is turned away, a shape keeps its own colour.
    vec2 within = step(vec2(0.0), place) * step(place, vec2(1.0));
    vec4 picture = texture(decal, place * window.xy + window.zw) * within.x * within.y;
    vec4 surface = vec4(paint.rgb * paint.a, paint.a) * (1.0 - picture.a) + picture;

    vec3 tone = mix(vec3(0.76, 0.74, 0.85), vec3(0.93 + 0.09 * shading.x), smoothstep(0.14, 0.24, shading.x));
    vec3 color = surface.rgb * tint.rgb * mix(vec3(1.0), tone * light, shading.z);
    FRAGCOLOR = vec4(mix(color, fog * surface.a, clamp(shading.y, 0.0, 1.0)), surface.a) * tint.a;
}
