// A group of spectators as a card that faces the camera, hopping and flipping between two poses.
#include "Scenery/Placements.glsl"

VARYING vec2 vUv;
VARYING vec4 vAir;

#ifdef VERTEX
const float Groups = 8.0;

void main() {
    Placed group = ReadPlaced();
    vec2 corner = Fetch(_Verticies, group.vertex).xy;
    float beat = _Time * (1.5 + fract(group.dice * 13.0)) + group.dice * 50.0;
    float stretch = 1.0 + 0.035 * abs(sin(beat * 3.1416));
    vec3 position = group.origin + CardRight(group.origin) * corner.x * group.scale.x;
    position.y += corner.y * group.scale.y * stretch;
    gl_Position = _WorldToClip * vec4(position, 1.0);
    float mirror = fract(group.dice * 16.0) < 0.5 ? 1.0 : -1.0;
    vUv = vec2((floor(group.dice * Groups) + 0.5 + corner.x * mirror) / Groups,
               (corner.y * 0.98 + step(0.5, fract(beat))) / 2.0);
    vAir = AirTo(position);
}
#else
uniform sampler2D _MainTex;

void main() {
    vec4 color = texture(_MainTex, vUv);
    if (color.a < 0.45) {
        discard;
    }
    oColor = vec4(ThroughAir(color.rgb * (_AmbientLight + _SunColor * 0.7), vAir), 1.0);
}
#endif
