import QtQuick
import Keltrum

// The logo is dealt: two cards fan out, the coin drops onto them, and a burst of sparkles ends it.
Rectangle {
    objectName: "Splash"
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.feltDark }
        GradientStop { position: 1; color: Theme.night }
    }

    SplashHandler { splashAnimator: animator }

    // Each part keeps the logo's 200-unit frame, in which the cards turn about (100, 190).
    component LogoPart: Art {
        id: part

        property real turn: 0
        property real drop: 0

        anchors.fill: parent
        opacity: 0
        transform: [
            Rotation { origin.x: part.width / 2; origin.y: part.height * 0.95; angle: part.turn },
            Translate { y: part.drop }
        ]
    }
    component Spark: Art {
        id: spark

        property real angle
        property real reach

        width: 34
        height: 34
        x: parent.width / 2 + Math.sin(spark.angle) * spark.reach - width / 2
        y: parent.height / 2 - Math.cos(spark.angle) * spark.reach - height / 2
        name: "scenery/sparkle"
    }

    Item {
        id: emblem
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        width: 300
        height: 300

        LoadingAnimation { id: relay }
        Animator {
            id: animator

            AnimatorState { name: "Waiting" }
            AnimatorState {
                name: "Splash"

                SequentialAnimation {
                    ParallelAnimation {
                        NumberAnimation {
                            target: rays; property: "opacity"; from: 0; to: 1; duration: Theme.splash * 0.4
                        }
                        NumberAnimation {
                            target: rays; property: "rotation"; from: -20; to: 25; duration: Theme.splash
                        }
                        NumberAnimation {
                            targets: [diamond, heart]; property: "opacity"; from: 0; to: 1
                            duration: Theme.splash * 0.15
                        }
                        NumberAnimation {
                            target: diamond; property: "turn"; from: 0; to: -16
                            duration: Theme.splash * 0.4; easing.type: Easing.OutBack
                        }
                        NumberAnimation {
                            target: heart; property: "turn"; from: 0; to: 14
                            duration: Theme.splash * 0.4; easing.type: Easing.OutBack
                        }
                        SequentialAnimation {
                            PauseAnimation { duration: Theme.splash * 0.25 }
                            ParallelAnimation {
                                NumberAnimation {
                                    target: coin; property: "opacity"; from: 0; to: 1; duration: Theme.splash * 0.1
                                }
                                NumberAnimation {
                                    target: coin; property: "drop"; from: -140; to: 0
                                    duration: Theme.splash * 0.4; easing.type: Easing.OutBounce
                                }
                            }
                        }
                        SequentialAnimation {
                            PauseAnimation { duration: Theme.splash * 0.55 }
                            ParallelAnimation {
                                NumberAnimation {
                                    target: sparks; property: "reach"; from: 70; to: 160
                                    duration: Theme.splash * 0.45; easing.type: Easing.OutCubic
                                }
                                SequentialAnimation {
                                    NumberAnimation {
                                        target: sparks; property: "opacity"; from: 0; to: 1; duration: Theme.splash * 0.1
                                    }
                                    NumberAnimation {
                                        target: sparks; property: "opacity"; to: 0; duration: Theme.splash * 0.35
                                    }
                                }
                            }
                        }
                    }
                    ScriptAction { script: relay.SplashAnimationDone() }
                }
            }
            AnimatorTransition { from: "Waiting"; to: "Splash"; trigger: "Splash" }
        }

        Art {
            id: rays
            anchors.centerIn: parent
            width: 440
            height: 440
            name: "scenery/rays"
            opacity: 0
        }
        LogoPart { id: diamond; name: "scenery/logo-card-diamond" }
        LogoPart { id: heart; name: "scenery/logo-card-heart" }
        LogoPart { id: coin; name: "scenery/logo-coin" }
        Item {
            id: sparks

            property real reach: 70

            anchors.fill: parent
            opacity: 0

            Repeater {
                model: 8
                Spark { angle: index * Math.PI / 4 + Math.PI / 8; reach: sparks.reach }
            }
        }
    }
}
