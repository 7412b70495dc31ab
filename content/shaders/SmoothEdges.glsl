// Copies a picture and blurs along its edges, where multisampling would cost too much.
#include "Fullscreen.glsl"

#ifdef FRAGMENT
void main() {
    ivec2 size = textureSize(_MainTex, 0);
    ivec2 pixel = ivec2(vUv * vec2(size));
    ivec2 low = max(pixel - 1, ivec2(0));
    ivec2 high = min(pixel + 1, size - 1);
    // A software renderer fetches texels at fixed offsets from the pixel far faster than at offsets that depend on
    // what it has read, so all four neighbours are read and two of them chosen.
    vec3 center = texelFetch(_MainTex, pixel, 0).rgb;
    vec3 left = texelFetch(_MainTex, ivec2(low.x, pixel.y), 0).rgb;
    vec3 right = texelFetch(_MainTex, ivec2(high.x, pixel.y), 0).rgb;
    vec3 below = texelFetch(_MainTex, ivec2(pixel.x, low.y), 0).rgb;
    vec3 above = texelFetch(_MainTex, ivec2(pixel.x, high.y), 0).rgb;
    // The neighbours in this pixel's block of four give the gradient.
    vec2 gradient = vec2(dFdx(center.r + center.g), dFdy(center.r + center.g));
    vec2 step = gradient * inversesqrt(dot(gradient, gradient) + 0.01);
    // Moved along the edge and a little across it, towards the pixels of the next stair; where nothing changes, it
    // stays within a twentieth of a pixel of the centre.
    vec2 offset = vec2(-step.y, step.x) * 0.5 + step * 0.2;
    vec3 across = offset.x > 0.0 ? right : left;
    vec3 along = offset.y > 0.0 ? above : below;
    oColor = vec4(center + (across - center) * abs(offset.x) + (along - center) * abs(offset.y), 1.0);
}
#endif
