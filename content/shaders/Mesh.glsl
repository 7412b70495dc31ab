// A mesh's vertex and its way into world space, rigid, SKINNED or INSTANCED.
#include "Data.glsl"
#include "Scene.glsl"

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aCustom;

#ifdef SKINNED
layout(location = 5) in vec4 aBones;
layout(location = 6) in vec4 aWeights;
uniform vec4 _Bones[192];

vec4 BlendedRow(int row) {
    ivec4 index = ivec4(aBones) * 3 + row;
    return _Bones[index.x] * aWeights.x + _Bones[index.y] * aWeights.y + _Bones[index.z] * aWeights.z +
           _Bones[index.w] * aWeights.w;
}

mat4 ObjectToWorld() {
    return transpose(mat4(BlendedRow(0), BlendedRow(1), BlendedRow(2), vec4(0.0, 0.0, 0.0, 1.0)));
}
#elif defined(INSTANCED)
uniform sampler2D _Matrices;

mat4 ObjectToWorld() {
    int first = 4 * gl_InstanceID;
    return mat4(Fetch(_Matrices, first), Fetch(_Matrices, first + 1), Fetch(_Matrices, first + 2),
                Fetch(_Matrices, first + 3));
}
#else
uniform mat4 _ObjectToWorld;

mat4 ObjectToWorld() {
    return _ObjectToWorld;
}
#endif

vec3 WorldPosition() {
    return (ObjectToWorld() * vec4(aPosition, 1.0)).xyz;
}

vec3 WorldNormal() {
    return normalize(mat3(ObjectToWorld()) * aNormal);
}

// Lets two draws of one mesh, such as a depth pass and a colour pass, agree exactly.
invariant gl_Position;
#define VARYING out
#else
#define VARYING in
out vec4 oColor;
#endif
