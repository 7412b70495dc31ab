// Copies a picture and blurs along its edges, where multisampling would cost too much.
#include "Fullscreen.glsl"

#ifdef FRAGMENT
void main() {
    vec2 size = vec2(textureSize(_MainTex, 0));
    vec4 center = texelFetch(_MainTex, ivec2(vUv * size), 0);
    // The neighbours in this pixel's block of four give the gradient without further reads.
    vec2 gradient = vec2(dFdx(center.r + center.g), dFdy(center.r + center.g));
    float edge = dot(gradient, gradient);
    // Where nothing changes, the read below would land within a twentieth of a pixel of the centre.
    if (edge < 1e-4) {
        oColor = center;
        return;
    }
    vec2 step = gradient * inversesqrt(edge + 0.01);
    // One filtered read, moved along the edge and a little across it, mixes in the pixels of the next stair.
    oColor = textureLod(_MainTex, vUv + (vec2(-step.y, step.x) * 0.5 + step * 0.2) / size, 0.0);
}
#endif
