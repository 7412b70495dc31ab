// The colour of snow in the day's light. The weather sets these.
#include "Mesh.glsl"

uniform float _LightmapFactor;
uniform float _LightmapAdd;
uniform float _LightmapMul;
uniform vec3 _SnowBright;
uniform vec3 _SnowDark;
uniform vec4 _GlobalShadowColor;

// From a ground map's light to 0 in the shade and 1 in full sun.
float Sunlight(float mapped) {
    return mix(1.0, mapped * _LightmapMul + _LightmapAdd, _LightmapFactor * _ShadowStrength);
}

// Snow loses its blue last, so the half-lit stays cool and only the brightest turns warm.
vec3 SnowColor(float light, float darkness) {
    light = clamp(light, -0.3, 1.05);
    vec3 snow = mix(_SnowDark, _SnowBright, light + max(light, 0.0) * (1.0 - light) * vec3(0.1, 0.22, 0.7));
    return snow * mix(vec3(1.0), _GlobalShadowColor.rgb, darkness * _GlobalShadowColor.a);
}
