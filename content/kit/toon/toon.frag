VARYING vec4 paint;
VARYING vec3 shading;
VARYING vec2 place;

void MAIN()
{
    vec3 tone = mix(vec3(0.76, 0.74, 0.85), vec3(0.93 + 0.09 * shading.x), smoothstep(0.14, 0.24, shading.x));
    vec3 color = paint.rgb * tint.rgb * mix(vec3(1.0), tone * light, shading.z);
    float alpha = paint.a * tint.a;
    FRAGCOLOR = vec4(mix(color, fog, clamp(shading.y, 0.0, 1.0)) * alpha, alpha);
}
