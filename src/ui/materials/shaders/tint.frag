#version 440
// A picture tinted by "_Color" (its alpha fades the picture) and lit towards white by "_Glow", from 0 to 1, most
// where the picture is brightest.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 _Color;
    float _Glow;
};

layout(binding = 1) uniform sampler2D source;

void main() {
    vec4 picture = texture(source, qt_TexCoord0);
    vec3 tinted = picture.rgb * _Color.rgb;
    float brightness = dot(picture.rgb, vec3(0.299, 0.587, 0.114));
    vec3 lit = mix(tinted, vec3(picture.a), clamp(_Glow, 0.0, 1.0) * (0.35 + 0.65 * brightness));
    fragColor = vec4(lit, picture.a) * _Color.a * qt_Opacity;
}
