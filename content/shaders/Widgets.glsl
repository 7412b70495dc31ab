// The user interface. A shape's fill, border and halo cover each pixel by the pixel's distance to the shape's rounded
// edge, smoothed over a pixel; a glyph lies well inside its shape. The fill is a tint, times the glyph atlas's coverage
// with ATLAS or a picture with PICTURE. The result is premultiplied.

#ifdef VERTEX
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texcoord;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 offset;
layout(location = 4) in vec3 shape;
layout(location = 5) in vec2 edges;
layout(location = 6) in vec4 borderColor;
layout(location = 7) in vec4 haloColor;
uniform vec2 _ScreenSize;
out vec2 uv;
out vec4 tint;
out vec2 local;
// In pixels: half the size less the radius, the radius and the border's width.
flat out vec4 box;
flat out float haloReach;
flat out vec4 border;
flat out vec4 halo;

void main() {
    uv = texcoord;
    tint = color;
    local = offset;
    box = vec4(shape.xy - shape.z, shape.z, edges.x);
    haloReach = edges.y;
    border = vec4(borderColor.rgb * borderColor.a, borderColor.a);
    halo = vec4(haloColor.rgb * haloColor.a, haloColor.a);
    gl_Position = vec4(position / _ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec2 uv;
in vec4 tint;
in vec2 local;
flat in vec4 box;
flat in float haloReach;
flat in vec4 border;
flat in vec4 halo;
out vec4 result;

void main() {
    // How far the pixel lies outside the rounded edge; inside, the distance is negative.
    vec2 corner = abs(local) - box.xy;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - box.z;
    float inside = clamp(0.5 - outside, 0.0, 1.0);
    // The halo fades out over its width beyond the edge, under the fill and the border.
    float fade = 1.0 - clamp(outside * haloReach, 0.0, 1.0);
    vec4 color = halo * (clamp(outside * 2.0 + 1.0, 0.0, 1.0) * fade * fade * fade);
#if defined(ATLAS)
    float fill = tint.a * inside * texture(_MainTex, uv).r;
    color = vec4(tint.rgb * fill, fill) + color * (1.0 - fill);
#elif defined(PICTURE)
    vec4 picture = tint * texture(_MainTex, uv);
    float fill = picture.a * inside;
    color = vec4(picture.rgb * fill, fill) + color * (1.0 - fill);
#else
    float fill = tint.a * inside;
    color = vec4(tint.rgb * fill, fill) + color * (1.0 - fill);
#endif
    // The border lies inside the edge.
    float edge = inside * clamp(outside + box.w + 0.5, 0.0, 1.0);
    result = border * edge + color * (1.0 - border.a * edge);
}
#endif

