#version 440
// One pass of a separable Gaussian blur: thirteen taps along `texel`, spread over "_BumpAmt" times "_Size" pixels,
// then tinted with "_Color". Two passes, across and down, make the whole blur.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float _BumpAmt;
    float _Size;
    vec4 _Color;
    // One pixel of the source in its texture coordinates, along the direction of this pass.
    vec2 texel;
};

layout(binding = 1) uniform sampler2D source;

void main() {
    const float weights[7] = float[](0.1964, 0.1747, 0.1210, 0.0656, 0.0278, 0.0092, 0.0024);
    vec2 step = texel * max(_BumpAmt * _Size, 0.0) / 6.0;
    vec4 sum = texture(source, qt_TexCoord0) * weights[0];
    for (int tap = 1; tap < 7; ++tap) {
        sum += texture(source, qt_TexCoord0 + step * float(tap)) * weights[tap];
        sum += texture(source, qt_TexCoord0 - step * float(tap)) * weights[tap];
    }
    sum /= 0.1964 + 2.0 * (0.1747 + 0.1210 + 0.0656 + 0.0278 + 0.0092 + 0.0024);
    vec3 tinted = mix(sum.rgb, _Color.rgb * sum.a, _Color.a);
    fragColor = vec4(tinted, sum.a) * qt_Opacity;
}
