// Copies a picture and blurs along its edges, where multisampling would cost too much.
#include "Fullscreen.glsl"

#ifdef FRAGMENT
void main() {
    vec2 size = vec2(textureSize(_MainTex, 0));
    vec4 center = texture(_MainTex, vUv);
    // The neighbours in this pixel's block of four give the gradient without further reads.
    vec2 gradient = vec2(dFdx(center.r + center.g), dFdy(center.r + center.g));
    float contrast = length(gradient);
    vec2 along = vec2(-gradient.y, gradient.x) / (contrast + 0.08) * 0.75 / size;
    oColor = (texture(_MainTex, vUv + along) + texture(_MainTex, vUv - along)) * 0.5;
}
#endif
