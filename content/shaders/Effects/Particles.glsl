// A particle's square, facing the camera. One of: PUFF, GRAIN, FLAME, STAR, CONFETTI.
#include "Scene.glsl"

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec4 vColor;
// From -1 to 1 across the square, and where that is in the noise.
VARYING vec4 vPlace;

#ifdef VERTEX
layout(location = 0) in vec3 aCenter;
layout(location = 1) in vec3 aStretch;
layout(location = 2) in vec2 aCorner;
layout(location = 3) in vec4 aColor;
// Size, angle, variation, and the share of its life that has passed.
layout(location = 4) in vec4 aLook;
// Of the ground.
uniform vec3 _Normal;

void main() {
    float radius = aLook.x * 0.5;
    vec3 center = aCenter;
    vec2 corner = aCorner;
    vec2 axis = vec2(cos(aLook.y), sin(aLook.y));
    vColor = aColor;

#if defined(PUFF)
    // Off the ground, which would cut a hard edge into it.
    center += _Normal * radius * 0.55;
#elif defined(GRAIN)
    vec2 streak = vec2(dot(aStretch, _CameraRight), dot(aStretch, _CameraUp)) + 1e-5;
    axis = normalize(streak);
    corner.x *= 1.0 + min(length(streak) / aLook.x, 3.0);
#elif defined(FLAME)
    axis = normalize(vec2(1.0, (aLook.z - 0.5) * 0.6));
    corner.y = corner.y * 1.35 + 0.8;
#elif defined(CONFETTI)
    float tumble = _Time * (5.0 + 6.0 * aLook.z) + aLook.z * 40.0;
    corner.y *= 0.6 * cos(tumble);
    center += _CameraRight * sin(tumble * 0.4) * 0.09;
    vColor.rgb *= 0.95 + 0.2 * sin(tumble);
#endif

    // What is about to fill the picture fades, and then costs nothing.
    float near = Saturate((distance(center, _CameraPosition) - 0.9) / (0.4 + 3.0 * radius));
    vColor.a *= near;
    vec2 offset = (axis * corner.x + vec2(-axis.y, axis.x) * corner.y) * (vColor.a > 0.02 ? radius : 0.0);

#if defined(PUFF) || defined(GRAIN)
    // Lit like a ball, with the blue of the shade below: white on white would not show.
    float height = offset.y / max(radius, 1e-4);
    vec3 shade = _AmbientLight * vec3(1.08, 1.1, 1.1);
    vColor.rgb *= mix(shade, vec3(1.06), 0.62 + 0.5 * clamp(height, -1.2, 1.2) + (aLook.z - 0.5) * 0.25);
#endif

    vColor.rgb = ThroughAir(vColor.rgb, AirTo(center));
    vPlace = vec4(aCorner, aCorner * 0.27 + aLook.z * vec2(7.3, 3.1) - vec2(0.0, aLook.w * 0.2));
    gl_Position = _WorldToClip * vec4(center + _CameraRight * offset.x + _CameraUp * offset.y, 1.0);
}
#else
uniform sampler2D _Noise;
out vec4 oColor;

void main() {
    vec2 at = vPlace.xy;
    float inside = 1.0 - dot(at, at);
    oColor = vColor;
#if defined(PUFF)
    vec2 noise = textureLod(_Noise, vPlace.zw, 0.0).rg;
    float body = Saturate(inside);
    oColor.a *= Saturate(body * (body * 1.1 + noise.r * 1.7 + noise.g * 1.3 - 1.3));
#elif defined(GRAIN)
    oColor.a *= Saturate(inside * 2.0);
#elif defined(FLAME)
    float lick = textureLod(_Noise, vPlace.zw, 0.0).r;
    at.x = at.x * (1.5 + 0.7 * at.y) + (lick - 0.5) * (1.0 + at.y);
    float heat = 1.0 - dot(at, at);
    oColor.rgb += Saturate(heat - 0.55) * 0.45;
    oColor.a *= Saturate(heat * 2.2);
#elif defined(STAR)
    float ray = 1.0 - sqrt(abs(at.x)) - sqrt(abs(at.y));
    oColor.rgb += Saturate(ray - 0.3);
    oColor.a *= Saturate(ray * 9.0 + 0.6);
#endif
}
#endif
