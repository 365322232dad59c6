import QtQuick
import Keltrum

// The crystal award: after a game with a B3 award, a card slides in with the player's Dravelin, and crystals fly
// from below it, linger, and are pulled by lightning into the collector, each adding its share to the amount. It
// arms itself only while the B3 event is on and the player has a wallet, which this app never has, so no scene holds
// it yet.
Item {
    id: overlay

    anchors.fill: parent

    B3DravelinAnimation {
        collectorCrystalCanvas: collectorCanvas
        collectorCrystal: collectorGem.behaviour
        collectorCrystalLightning: collectorLightning
        crystalSpawnZone: spawnZone
        loiterZone: loiterZone
        slidingContainerAnimator: slide
        dravelinCrystalTemplate: Component { DravelinCrystal {} }
        fadeOutLightning: [fade]
        dravelinAmountLabel: amount
        collectedCrystalClip: "qrc:/sounds/tick.wav"
        magnetizeClip: "qrc:/sounds/pageSwitch.wav"
    }

    SortingCanvas {
        id: container
        objectName: "Dravelin Card"
        sortingLayer: SortingCanvas.Overlay
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        anchors.topMargin: Stage.safeArea.y + Theme.gap
        height: 150

        Animator {
            id: slide
            unscaledTime: true

            AnimatorState {
                name: "In"

                NumberAnimation {
                    target: card; property: "y"; from: -container.height - Theme.gap; to: 0
                    duration: 2 * Theme.smooth; easing.type: Easing.OutBack
                }
            }
            AnimatorState {
                name: "Out"
                // Gone once it is out of sight; shown again, it slides in afresh.
                behaviours: DisableObjectAfterAnimationBehaviour {}

                NumberAnimation {
                    target: card; property: "y"; to: -container.height - Theme.gap
                    duration: Theme.smooth; easing.type: Easing.InBack
                }
            }
            AnimatorTransition { from: "In"; to: "Out"; trigger: "Hide" }
        }

        Rectangle {
            id: card
            width: parent.width
            height: parent.height
            radius: Theme.radiusLarge
            color: Theme.night
            border.color: "#7d8cff"
            border.width: 2

            SortingCanvas {
                id: collectorCanvas
                objectName: "Collector"
                x: Theme.gapLarge
                anchors.verticalCenter: parent.verticalCenter
                width: 96
                height: 96
                sortingLayer: SortingCanvas.Overlay
                sortingOrder: 5

                SortingRenderer {
                    id: collectorLightning
                    objectName: "Collector Lightning"
                    anchors.fill: parent
                    sortingLayer: SortingCanvas.Overlay
                    sortingOrder: 4
                    visible: false
                    material: Material { uniforms: ({ _Color: "#fffbe0" }) }

                    ColorTweenForRenderer {
                        id: fade
                        enabled: false
                        target: collectorLightning
                        propertyName: "_Color"
                        toValue: "transparent"
                        effectDuration: 0.4
                        loopCount: 0
                    }
                    Repeater {
                        model: 5

                        Item {
                            required property int index

                            Item {
                                id: tip
                                x: 48 + 50 * Math.cos(2 * Math.PI * index / 5)
                                y: 48 + 50 * Math.sin(2 * Math.PI * index / 5)
                            }
                            LightningBolt {
                                width: 96
                                height: 96
                                startObject: tip
                                jaggedness: 6
                                segments: 5
                                lineWidth: 2
                                glowWidth: 7
                                color: collectorLightning.material ? collectorLightning.material.values._Color : "white"
                                glowColor: Qt.rgba(0.5, 0.55, 1, 0.45 * color.a)
                            }
                        }
                    }
                }
                DravelinCrystal {
                    id: collectorGem
                    anchors.centerIn: parent
                    width: 84
                    height: 84
                    isForCollection: false
                }
            }
            Column {
                anchors { left: collectorCanvas.right; right: parent.right; verticalCenter: parent.verticalCenter }
                anchors.leftMargin: Theme.gap
                spacing: Theme.gapSmall / 2

                Label {
                    text: "Your Dravelin"
                    color: Theme.lightSoft
                    font.pixelSize: Theme.textCaption
                }
                Label {
                    id: amount
                    objectName: "Dravelin Amount"
                    width: parent.width
                    color: Theme.light
                    font.pixelSize: Theme.textLarge
                    wrapMode: Text.NoWrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.textCaption
                }
            }
        }
    }

    Item {
        id: spawnZone
        objectName: "Spawn Zone"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 160 }
        width: parent.width * 0.6
        height: 60
    }
    Item {
        id: loiterZone
        objectName: "Loiter Zone"
        anchors { horizontalCenter: parent.horizontalCenter; top: container.bottom; topMargin: 60 }
        width: parent.width * 0.7
        height: 200
    }
}
