import QtQuick
import Keltrum

// The curtain between scenes: the title on the very first load, two banks of cloud on every later one, the pips that
// say it is busy, and the loaders of what comes next. It covers what lies beneath and keeps input from it.
Item {
    objectName: "Loading"

    SortingCanvas {
        anchors.fill: parent
        // Above the overlays of the game, below the terms window and the alerts.
        sortingLayer: SortingCanvas.Overlay
        sortingOrder: 50

        Item {
            id: blocker
            anchors.fill: parent

            InputBlocker {}
        }
        TitleBackdrop {
            id: backdrop
            objectName: "Title Backdrop"
            anchors.fill: parent
        }
        Item {
            id: clouds
            objectName: "Clouds"
            anchors.fill: parent

            AnimationUnload { id: clips; loading: loadingView; canvasGroup: blocker }
            Animator {
                id: cloudAnimator

                AnimatorState { name: "Clear" }
                AnimatorState {
                    name: "Animation - Cloud In - Legacy"

                    SequentialAnimation {
                        ScriptAction { script: clips.SetRaycastBlocking(1) }
                        ParallelAnimation {
                            NumberAnimation {
                                target: leftBank; property: "x"; from: -leftBank.width; to: 0
                                duration: Theme.clouds; easing.type: Easing.OutCubic
                            }
                            NumberAnimation {
                                target: rightBank; property: "x"; from: clouds.width; to: clouds.width - rightBank.width
                                duration: Theme.clouds; easing.type: Easing.OutCubic
                            }
                            NumberAnimation {
                                target: indicator; property: "opacity"; from: 0; to: 1; duration: Theme.clouds
                            }
                        }
                    }
                }
                AnimatorState {
                    name: "Animation - Cloud Out - Legacy"

                    SequentialAnimation {
                        ParallelAnimation {
                            NumberAnimation {
                                target: leftBank; property: "x"; to: -leftBank.width
                                duration: Theme.clouds; easing.type: Easing.InCubic
                            }
                            NumberAnimation {
                                target: rightBank; property: "x"; to: clouds.width
                                duration: Theme.clouds; easing.type: Easing.InCubic
                            }
                            NumberAnimation {
                                target: indicator; property: "opacity"; to: 0; duration: Theme.clouds / 2
                            }
                        }
                        ScriptAction { script: clips.SetRaycastBlocking(0) }
                    }
                }
            }

            Art {
                id: leftBank
                x: -width
                width: 360
                height: parent.height
                name: "scenery/cloud-bank-left"
            }
            Art {
                id: rightBank
                x: parent.width
                width: 360
                height: parent.height
                name: "scenery/cloud-bank-right"
            }
        }
        Item {
            id: loadingPanel
            objectName: "Loading View"
            anchors.fill: parent

            UIView { id: loadingView }
            TriviaManager {
                enableIfTriviaMode: [triviaCard]
                disableIfTriviaMode: [indicator]
            }

            LoadingIndicator {
                id: indicator
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 120 }
            }
            TriviaCard {
                id: triviaCard
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 120 }
            }
        }
    }

    AttWindow { id: tracking }

    PlayHandler { id: gate }
    Item {
        objectName: "Game Loader"
        SceneLoader { id: gameLoader }
        SceneLoadingHelper { scene: SceneLoadingHelper.Game }
    }
    Item {
        objectName: "Dashboard Loader"
        SceneLoader { id: dashboardLoader }
        SceneLoadingHelper { scene: SceneLoadingHelper.Dashboard }
    }
    LoadingHandler {
        gameLoader: gameLoader
        dashboardLoader: dashboardLoader
        playHandler: gate
        background: backdrop
        cloudAnimation: cloudAnimator
        view: loadingView
        cloudsInClip: Theme.clouds / 1000
        cloudsOutClip: Theme.clouds / 1000
        attWindowHandler: tracking ? tracking.handler : null
        onLoadingScreenTransition: (transitionIn, firstLoad) => triviaCard.transition(transitionIn, firstLoad)
    }
}
