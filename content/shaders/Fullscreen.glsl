// Two triangles that make a rectangle over the whole target, which a software renderer fills much faster than one
// triangle that reaches beyond it. Graphics::Blit draws its six corners. The including file supplies the fragment
// stage's main.
#ifdef VERTEX
out vec2 vUv;

void main() {
    const ivec2 Corners[6] = ivec2[6](ivec2(0, 0), ivec2(1, 0), ivec2(0, 1), ivec2(0, 1), ivec2(1, 0), ivec2(1, 1));
    vUv = vec2(Corners[gl_VertexID]);
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
#else
in vec2 vUv;
out vec4 oColor;
uniform sampler2D _MainTex;
#endif
