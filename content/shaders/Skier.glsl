// Whatever a skier wears, in the four colours of its variant. Options: GHOST, which fades with the player's distance,
// SHEEN, which gives each accent its matcap by its strength (without it, no accent has a sheen), and NUMBER, which
// prints the wearer's number into the pattern's number fields (without it, a bib stays blank).
#include "Mesh.glsl"

VARYING vec4 vPaint;
// How much of each accent covers the base colour where there is no pattern, and the gloss.
VARYING vec4 vAccents;
VARYING vec4 vAir;
VARYING vec2 vUv;
VARYING vec3 vNormal;
VARYING vec3 vToEye;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    gl_Position = _WorldToClip * vec4(position, 1.0);
    vPaint = aColor;
    vAccents = aCustom;
    vAir = AirTo(position);
    vUv = aUv;
    vNormal = WorldNormal();
    vToEye = normalize(_CameraPosition - position);
}
#else
uniform sampler2D _Pattern;
uniform vec4 _Accent_Base;
uniform vec4 _Accent_1;
uniform vec4 _Accent_2;
uniform vec4 _Accent_3;
uniform sampler2D _MatCap_Base;
uniform sampler2D _MatCap_Accent_1;
uniform sampler2D _MatCap_Accent_2;
uniform sampler2D _MatCap_Accent_3;
uniform float _MatCap_Strength_Base;
uniform float _MatCap_Strength_Accent_1;
uniform float _MatCap_Strength_Accent_2;
uniform float _MatCap_Strength_Accent_3;
uniform float _PlayerDistance;

#ifdef NUMBER
// Each field where the pattern leaves room for the wearer's number: its rectangle of the pattern (left, bottom, right,
// top), then its width over its height and the opacity of the number's shade. An empty rectangle has none.
uniform vec4 _NumberFields[4];
// The wearer's number, 1 to 99; none at 0.
uniform float _Bib;

// The numerals, each a stroke through up to 15 points in a box 0.5 wide and 1 high; the last point repeats.
const int GlyphPoints = 15;
const vec2 Glyphs[150] = vec2[150](
    // 0
    vec2(0.13, 0.0), vec2(0.37, 0.0), vec2(0.5, 0.14), vec2(0.5, 0.86), vec2(0.37, 1.0), vec2(0.13, 1.0),
    vec2(0.0, 0.86), vec2(0.0, 0.14), vec2(0.13, 0.0), vec2(0.13, 0.0), vec2(0.13, 0.0), vec2(0.13, 0.0),
    vec2(0.13, 0.0), vec2(0.13, 0.0), vec2(0.13, 0.0),
    // 1
    vec2(0.06, 0.78), vec2(0.3, 1.0), vec2(0.3, 0.0), vec2(0.3, 0.0), vec2(0.3, 0.0), vec2(0.3, 0.0),
    vec2(0.3, 0.0), vec2(0.3, 0.0), vec2(0.3, 0.0), vec2(0.3, 0.0), vec2(0.3, 0.0), vec2(0.3, 0.0),
    vec2(0.3, 0.0), vec2(0.3, 0.0), vec2(0.3, 0.0),
    // 2
    vec2(0.0, 0.84), vec2(0.13, 1.0), vec2(0.37, 1.0), vec2(0.5, 0.86), vec2(0.5, 0.64), vec2(0.0, 0.0),
    vec2(0.5, 0.0), vec2(0.5, 0.0), vec2(0.5, 0.0), vec2(0.5, 0.0), vec2(0.5, 0.0), vec2(0.5, 0.0),
    vec2(0.5, 0.0), vec2(0.5, 0.0), vec2(0.5, 0.0),
    // 3
    vec2(0.0, 0.86), vec2(0.13, 1.0), vec2(0.37, 1.0), vec2(0.5, 0.86), vec2(0.5, 0.67), vec2(0.37, 0.54),
    vec2(0.16, 0.54), vec2(0.37, 0.54), vec2(0.5, 0.41), vec2(0.5, 0.14), vec2(0.37, 0.0), vec2(0.13, 0.0),
    vec2(0.0, 0.14), vec2(0.0, 0.14), vec2(0.0, 0.14),
    // 4
    vec2(0.38, 0.0), vec2(0.38, 1.0), vec2(0.0, 0.32), vec2(0.52, 0.32), vec2(0.52, 0.32), vec2(0.52, 0.32),
    vec2(0.52, 0.32), vec2(0.52, 0.32), vec2(0.52, 0.32), vec2(0.52, 0.32), vec2(0.52, 0.32), vec2(0.52, 0.32),
    vec2(0.52, 0.32), vec2(0.52, 0.32), vec2(0.52, 0.32),
    // 5
    vec2(0.48, 1.0), vec2(0.03, 1.0), vec2(0.0, 0.55), vec2(0.36, 0.6), vec2(0.5, 0.46), vec2(0.5, 0.14),
    vec2(0.37, 0.0), vec2(0.13, 0.0), vec2(0.0, 0.14), vec2(0.0, 0.14), vec2(0.0, 0.14), vec2(0.0, 0.14),
    vec2(0.0, 0.14), vec2(0.0, 0.14), vec2(0.0, 0.14),
    // 6
    vec2(0.48, 0.9), vec2(0.37, 1.0), vec2(0.13, 1.0), vec2(0.0, 0.86), vec2(0.0, 0.14), vec2(0.13, 0.0),
    vec2(0.37, 0.0), vec2(0.5, 0.14), vec2(0.5, 0.45), vec2(0.37, 0.58), vec2(0.13, 0.58), vec2(0.0, 0.45),
    vec2(0.0, 0.45), vec2(0.0, 0.45), vec2(0.0, 0.45),
    // 7
    vec2(0.0, 1.0), vec2(0.5, 1.0), vec2(0.17, 0.0), vec2(0.17, 0.0), vec2(0.17, 0.0), vec2(0.17, 0.0),
    vec2(0.17, 0.0), vec2(0.17, 0.0), vec2(0.17, 0.0), vec2(0.17, 0.0), vec2(0.17, 0.0), vec2(0.17, 0.0),
    vec2(0.17, 0.0), vec2(0.17, 0.0), vec2(0.17, 0.0),
    // 8
    vec2(0.13, 0.55), vec2(0.0, 0.68), vec2(0.0, 0.87), vec2(0.13, 1.0), vec2(0.37, 1.0), vec2(0.5, 0.87),
    vec2(0.5, 0.68), vec2(0.37, 0.55), vec2(0.13, 0.55), vec2(0.0, 0.42), vec2(0.0, 0.14), vec2(0.13, 0.0),
    vec2(0.37, 0.0), vec2(0.5, 0.14), vec2(0.5, 0.42),
    // 9
    vec2(0.02, 0.1), vec2(0.13, 0.0), vec2(0.37, 0.0), vec2(0.5, 0.14), vec2(0.5, 0.86), vec2(0.37, 1.0),
    vec2(0.13, 1.0), vec2(0.0, 0.86), vec2(0.0, 0.55), vec2(0.13, 0.42), vec2(0.37, 0.42), vec2(0.5, 0.55),
    vec2(0.5, 0.55), vec2(0.5, 0.55), vec2(0.5, 0.55));

// How far a point of a numeral's box lies from its stroke's middle.
float GlyphDistance(int digit, vec2 at) {
    float nearest = 1e4;
    vec2 from = Glyphs[digit * GlyphPoints];
    for (int point = 1; point < GlyphPoints; ++point) {
        vec2 to = Glyphs[digit * GlyphPoints + point];
        vec2 edge = to - from;
        vec2 offset = at - from;
        nearest = min(nearest, length(offset - edge * Saturate(dot(offset, edge) / max(dot(edge, edge), 1e-6))));
        from = to;
    }
    return nearest;
}

// How much of the number covers a point of the pattern: its one or two numerals stand side by side, as high as the
// field lets them, in strokes a sixth of that.
float NumberCover(vec2 uv) {
    const float Stroke = 0.085;
    const float Gap = 0.08;
    const float Advance = 0.5 + 2.0 * Stroke + Gap;
    int number = int(_Bib + 0.5);
    if (number < 1 || number > 99) {
        return 0.0;
    }
    float cover = 0.0;
    for (int field = 0; field < 2; ++field) {
        vec4 area = _NumberFields[2 * field];
        vec2 shape = _NumberFields[2 * field + 1].xy;
        if (area.z <= area.x || any(lessThan(uv, area.xy)) || any(greaterThan(uv, area.zw))) {
            continue;
        }
        // In the field's heights, from its centre.
        vec2 at = (uv - (area.xy + area.zw) * 0.5) / (area.zw - area.xy) * vec2(shape.x, 1.0);
        int digits = number < 10 ? 1 : 2;
        float width = float(digits) * Advance - Gap;
        float scale = max(1.0 + 2.0 * Stroke, width / shape.x);
        at = at * scale + vec2(width * 0.5 - Stroke, 0.5);
        // Each numeral's cell reaches to the middle of the gaps beside it.
        int place = clamp(int(floor((at.x + Stroke + Gap * 0.5) / Advance)), 0, digits - 1);
        int digit = digits == 2 && place == 0 ? number / 10 : number % 10;
        float distance = GlyphDistance(digit, at - vec2(float(place) * Advance, 0.0)) - Stroke;
        // Over a pixel: the distance jumps where one numeral's cell meets the next.
        float soft = max(length(fwidth(at)), 1e-4);
        cover = max(cover, Saturate(0.5 - distance / soft) * shape.y);
    }
    return cover;
}
#endif

// A matcap's colour multiplies, and what its alpha lacks of 1 is a glint; at no strength it leaves the accent as it is.
// One option for all four accents keeps the figures to a few programs, whatever their outfits; an outfit without any
// sheen reads none of the matcaps.
vec3 Sheen(vec4 accent, sampler2D matcap, float strength, vec2 at) {
#ifdef SHEEN
    vec4 ball = mix(vec4(1.0), textureLod(matcap, at, 0.0), max(strength, 0.0));
    return accent.rgb * ball.rgb + (1.0 - ball.a);
#else
    return accent.rgb;
#endif
}

vec3 Albedo(vec3 normal, vec3 toEye) {
    vec4 pattern = texture(_Pattern, vUv);
    vec4 inks = vUv.x < -0.5 ? vec4(vAccents.rgb, 1.0) : pattern;
#ifdef NUMBER
    inks.a *= 1.0 - NumberCover(vUv);
#endif
    vec3 right = normalize(cross(toEye, _CameraUp));
    vec2 at = vec2(dot(normal, right), dot(normal, cross(right, toEye))) * 0.5 + 0.5;
    vec3 base = Sheen(_Accent_Base, _MatCap_Base, _MatCap_Strength_Base, at);
    vec3 first = Sheen(_Accent_1, _MatCap_Accent_1, _MatCap_Strength_Accent_1, at);
    vec3 second = Sheen(_Accent_2, _MatCap_Accent_2, _MatCap_Strength_Accent_2, at);
    vec3 third = Sheen(_Accent_3, _MatCap_Accent_3, _MatCap_Strength_Accent_3, at);
    vec3 color = base * (1.0 - inks.r - inks.g - inks.b) + first * inks.r + second * inks.g + third * inks.b;
    return mix(color * inks.a, vPaint.rgb, vPaint.a);
}

void main() {
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(vToEye);
    float facing = Saturate(dot(normal, toEye));
    float grazing = (1.0 - facing) * (1.0 - facing) * (1.0 - facing);
    float gloss = vAccents.a;

    // The snow all round fills in the shaded side, so the figure keeps its colours against the sun too.
    vec3 fill = normalize(toEye + _CameraUp * 0.6 - _CameraRight * 0.45);
    float filled = Saturate(dot(normal, fill));
    vec3 color = Albedo(normal, toEye) * (Daylight(normal) * 0.74 + vec3(0.36, 0.32, 0.26) * filled);

    float sharpness = mix(10.0, 90.0, gloss * gloss);
    float glint = pow(Saturate(dot(normal, normalize(toEye + _SunDirection))), sharpness);
    float softGlint = pow(Saturate(dot(normal, normalize(toEye + fill))), sharpness);
    color += gloss * (glint * _SunColor + softGlint * 0.22) + grazing * _AmbientLight * (0.16 + 0.3 * gloss);

#ifdef GHOST
    // Whatever it wears, a ghost is ice blue, and its outfit shows only in the shading: so a racer's own ghost never
    // passes for the racer. It is darker than the snow and lighter than the forest, with a bright rim, and the haze
    // takes half as much of it, so that it keeps its outline as far as it can be seen.
    float shade = dot(color, vec3(0.3, 0.55, 0.15));
    vec3 ghost = vec3(0.1, 0.42, 0.95) * (0.5 + 0.7 * shade) + vec3(0.55, 0.88, 1.0) * grazing;
    oColor = vec4(ThroughAir(ghost, vAir * 0.5), (0.72 + 0.28 * grazing) * _PlayerDistance);
#else
    oColor = vec4(ThroughAir(color, vAir), 1.0);
#endif
}
#endif
