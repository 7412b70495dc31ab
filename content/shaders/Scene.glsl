// What every shader in the world knows: the camera, the light and the air. Colours are as the screen shows them.
uniform mat4 _WorldToClip;
uniform vec3 _CameraPosition;
uniform vec3 _CameraRight;
uniform vec3 _CameraUp;
uniform float _Time;

uniform vec3 _SunDirection;
uniform vec3 _SunColor;
uniform vec3 _AmbientLight;
uniform float _ShadowStrength;

// The weather's fog; alpha is 0 while it is off.
uniform vec4 _FogColor;
uniform vec2 _FogRange;

// The scene's haze; alpha is its density at the end depth.
uniform vec4 _GlobalFogColor;
uniform float _GlobalFogStartDepth;
uniform float _GlobalFogEndDepth;

float Saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

// The air between the camera and a point, as a premultiplied colour. Work it out for each vertex.
vec4 AirTo(vec3 position) {
    float depth = distance(position, _CameraPosition);
    float haze = Saturate((depth - _GlobalFogStartDepth) / max(_GlobalFogEndDepth - _GlobalFogStartDepth, 1.0));
    haze = _GlobalFogColor.a * haze * 4.0 / (1.0 + 3.0 * haze);
    float fog = _FogColor.a * Saturate((depth - _FogRange.x) / max(_FogRange.y - _FogRange.x, 1.0));
    return mix(vec4(_GlobalFogColor.rgb, 1.0) * haze, vec4(_FogColor.rgb, 1.0), fog);
}

vec3 ThroughAir(vec3 color, vec4 air) {
    return color * (1.0 - air.a) + air.rgb;
}

// Sky from above, its reflection off the snow from below, and the sun, which wraps a little around a shape.
vec3 Daylight(vec3 normal) {
    vec3 bounce = _AmbientLight * 0.72 + _SunColor * 0.62;
    return mix(bounce, _AmbientLight, normal.y * 0.5 + 0.5) + _SunColor * Saturate(dot(normal, _SunDirection) * 0.75 + 0.15);
}
