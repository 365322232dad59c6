import QtQuick
import Keltrum

// A fact on a paper card, which shows while the clouds are in and fades as they leave.
Item {
    id: card

    implicitWidth: Theme.sheetWidth
    implicitHeight: column.implicitHeight + 2 * Theme.gap

    Rectangle {
        y: Theme.gapSmall / 2
        width: parent.width
        height: parent.height
        radius: Theme.radius
        color: Theme.paperEdge
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.paper
    }

    LoadingScreenTrivia {
        id: trivia
        objectName: "Loading Screen Trivia"
        animator: animator
        triviaText: fact
        triviaFactNumberText: number
        facts: TriviaFacts {}
    }
    Animator {
        id: animator

        AnimatorState { name: "Out" }
        AnimatorState {
            name: "In"
            NumberAnimation { target: card; property: "opacity"; from: 0; to: 1; duration: Theme.smooth }
        }
        AnimatorState {
            name: "Leaving"
            NumberAnimation { target: card; property: "opacity"; to: 0; duration: Theme.smooth }
        }
        AnimatorTransition { to: "In"; when: ({ TransitionIn: true }) }
        AnimatorTransition { from: "In"; to: "Leaving"; when: ({ TransitionIn: false }) }
    }

    // For the loading screen's transition event.
    function transition(transitionIn, firstLoad) {
        trivia.OnLoadingScreenTransition(transitionIn, firstLoad);
    }

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: Theme.gapSmall

        Item {
            width: parent.width
            height: heading.implicitHeight

            Label {
                id: heading
                text: "Did you know?"
                color: Theme.green
                font.pixelSize: Theme.textCaption
                wrapMode: Text.NoWrap
            }
            Label {
                id: number
                anchors.right: parent.right
                color: Theme.goldDark
                font.pixelSize: Theme.textCaption
                wrapMode: Text.NoWrap
            }
        }
        Label {
            id: fact
            width: parent.width
            color: Theme.ink
        }
    }
}
