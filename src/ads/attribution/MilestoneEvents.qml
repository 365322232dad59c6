import QtQuick
import Keltrum

// This game's milestones for the attribution service, each with its token in the maker's table of games. The handler
// sends each of them once per installation.
Item {
    objectName: "DownFunnelEvents"

    DownFunnelEventHandler {}

    Item {
        objectName: "First Sign-In"
        SignInTracker {
            id: signIn
            description: "first sign-in with a standard account"
            eventTokens: [
                { gameName: "Keltrum Solitaire", eventToken: "q3v8nd" },
                { gameName: "Keltrum Mahjong", eventToken: "h2m6tx" }
            ]
        }
    }
    Item {
        objectName: "First Game"
        LevelCompletedTracker {
            description: "first game reported"
            triggerThreshold: 1
            eventTokens: [
                { gameName: "Keltrum Solitaire", eventToken: "b7k2pw" },
                { gameName: "Keltrum Mahjong", eventToken: "r9c4zl" }
            ]
        }
    }
    Item {
        objectName: "Ten Games Signed In"
        LevelCompletedTracker {
            id: tenGames
            description: "ten games reported while signed in"
            triggerThreshold: 10
            mustBeSignedIn: true
            eventTokens: [
                { gameName: "Keltrum Solitaire", eventToken: "x5f1gy" },
                { gameName: "Keltrum Mahjong", eventToken: "m8w3je" }
            ]
        }
    }
    Item {
        objectName: "First Cash-Out"
        CashoutTracker {
            description: "first cash-out"
            eventTokens: [
                { gameName: "Keltrum Solitaire", eventToken: "t4n7cs" },
                { gameName: "Keltrum Mahjong", eventToken: "d6p9ku" }
            ]
        }
    }
    Item {
        objectName: "Signed In And Ten Games"
        CompositeEventTracker {
            description: "signed in and ten games reported while signed in"
            tracked: [signIn, tenGames]
            eventTokens: [
                { gameName: "Keltrum Solitaire", eventToken: "z2y5ha" },
                { gameName: "Keltrum Mahjong", eventToken: "e1s8vo" }
            ]
        }
    }
}
