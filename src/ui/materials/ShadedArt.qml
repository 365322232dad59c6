import QtQuick
import Keltrum

// A picture of assets/art drawn through its material's tint shader: "_Color" tints and fades it, "_Glow" lights it.
// Where there are no shaders, as with the software renderer, the tint's alpha alone fades it.
MaterialImage {
    id: image

    property alias name: art.name
    property alias detail: art.detail
    readonly property bool hasShaders: GraphicsInfo.api !== GraphicsInfo.Software
    readonly property color tint: material && material.values._Color !== undefined ? material.values._Color : "white"
    readonly property real glow: material && material.values._Glow !== undefined ? material.values._Glow : 0

    Art {
        id: art
        anchors.fill: parent
        visible: !image.hasShaders
        opacity: image.tint.a
    }
    Loader {
        anchors.fill: parent
        active: image.hasShaders
        sourceComponent: ShaderEffect {
            property var source: art
            property color _Color: image.tint
            property real _Glow: image.glow
            fragmentShader: "qrc:/ui/materials/shaders/tint.frag.qsb"
        }
    }
}
