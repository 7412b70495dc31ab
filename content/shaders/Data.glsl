// Reads entry `index` of an array that was made into a texture.
vec4 Fetch(sampler2D data, int index) {
    return texelFetch(data, ivec2(index & 255, index >> 8), 0);
}
