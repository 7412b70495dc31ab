// The user interface: a tint, times the glyph atlas's coverage with ATLAS or a picture with PICTURE.

#ifdef VERTEX
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texcoord;
layout(location = 2) in vec4 color;
uniform vec2 _ScreenSize;
out vec2 uv;
out vec4 tint;

void main() {
    uv = texcoord;
    tint = color;
    gl_Position = vec4(position / _ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
in vec2 uv;
in vec4 tint;
out vec4 result;

void main() {
#if defined(ATLAS)
    result = vec4(tint.rgb, tint.a * texture(_MainTex, uv).r);
#elif defined(PICTURE)
    result = tint * texture(_MainTex, uv);
#else
    result = tint;
#endif
}
#endif
