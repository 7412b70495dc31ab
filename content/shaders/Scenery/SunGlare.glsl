// A card at the sun. With DISC it marks where the sun shows; without, it is the glare that this leaves in the lens.
#include "Mesh.glsl"

VARYING vec2 vOffset;
VARYING float vStrength;

#ifdef VERTEX
uniform sampler2D _SunMask;

// The share of the disc that nothing covers, fading out as it nears the picture's border.
float Showing() {
    vec4 clip = _WorldToClip * vec4(_SunDirection, 0.0);
    vec2 center = clip.xy / clip.w;
    float sum = 0.0;
    for (int tap = 0; tap < 9; ++tap) {
        vec2 offset = vec2(tap % 3 - 1, tap / 3 - 1) * vec2(0.007, 0.012);
        sum += textureLod(_SunMask, center * 0.5 + 0.5 + offset, 0.0).r;
    }
    return sum / 9.0 * Saturate((1.0 - max(abs(center.x), abs(center.y))) * 8.0);
}

void main() {
#ifdef DISC
    float size = 0.04;
    vStrength = 1.0;
#else
    float size = 0.8;
    vStrength = Showing();
#endif
    vec3 right = normalize(cross(vec3(0.0, 1.0, 0.0), _SunDirection));
    vec3 direction = _SunDirection + (right * aPosition.x + cross(_SunDirection, right) * aPosition.y) * size;
    gl_Position = (_WorldToClip * vec4(direction, 0.0)).xyww;
    gl_Position.z *= 0.999999;
    vOffset = aPosition.xy;
}
#else
void main() {
#ifdef DISC
    oColor = vec4(1.0);
#else
    float radius = length(vOffset);
    float angle = atan(vOffset.y, vOffset.x);
    float rays = pow(abs(sin(angle * 3.0 + 0.5)), 14.0) + 0.5 * pow(abs(sin(angle * 7.0)), 8.0);
    float fade = Saturate(1.0 - radius);
    float glare = 0.3 * fade * fade * fade + 0.45 * rays * pow(fade, 7.0);
    oColor = vec4(1.0, 0.93, 0.78, 0.7) * glare * vStrength;
#endif
}
#endif
