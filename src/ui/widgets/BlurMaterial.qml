import QtQuick
import Keltrum

// The blur material: what the stage draws below this item, blurred over "_BumpAmt" times "_Size" pixels and tinted
// with "_Color". Where there are no shaders, as with the software renderer, it is the tint alone.
Item {
    id: material

    property real _BumpAmt: 0
    property real _Size: 24
    property color _Color: "transparent"
    readonly property bool hasShaders: GraphicsInfo.api !== GraphicsInfo.Software

    anchors.fill: parent

    Loader {
        anchors.fill: parent
        active: material.hasShaders
        sourceComponent: blur
    }
    Rectangle {
        anchors.fill: parent
        visible: !material.hasShaders
        color: material._Color
    }

    Component {
        id: blur

        Item {
            StageBackdrop {
                id: backdrop
                anchors.fill: parent
            }
            // Each layer below, drawn again over the stage. Layers fill the stage, so their own placement is left out.
            Item {
                id: below
                x: backdrop.stageOrigin.x
                y: backdrop.stageOrigin.y
                width: Stage.width
                height: Stage.height

                Repeater {
                    model: backdrop.layers

                    ShaderEffectSource {
                        required property Item modelData
                        // A layer may go before the list has followed.
                        width: modelData ? modelData.width : 0
                        height: modelData ? modelData.height : 0
                        sourceItem: modelData
                    }
                }
            }
            ShaderEffectSource {
                id: belowTexture
                anchors.fill: parent
                visible: false
                sourceItem: below
                hideSource: true
                sourceRect: Qt.rect(-below.x, -below.y, width, height)
                // Half the pixels are plenty for a blur, and twice as quick.
                textureSize: Qt.size(Math.max(1, width / 2), Math.max(1, height / 2))
            }
            ShaderEffect {
                id: across
                anchors.fill: parent
                visible: false
                property var source: belowTexture
                property real _BumpAmt: material._BumpAmt
                property real _Size: material._Size
                property color _Color: "transparent"
                // A step of one pixel; none while the item has no size yet.
                property point texel: Qt.point(width > 0 ? 1 / width : 0, 0)
                fragmentShader: "qrc:/ui/widgets/shaders/blur.frag.qsb"
            }
            ShaderEffectSource {
                id: acrossTexture
                anchors.fill: parent
                visible: false
                sourceItem: across
                textureSize: belowTexture.textureSize
            }
            ShaderEffect {
                anchors.fill: parent
                property var source: acrossTexture
                property real _BumpAmt: material._BumpAmt
                property real _Size: material._Size
                property color _Color: material._Color
                property point texel: Qt.point(0, height > 0 ? 1 / height : 0)
                fragmentShader: "qrc:/ui/widgets/shaders/blur.frag.qsb"
            }
        }
    }
}
