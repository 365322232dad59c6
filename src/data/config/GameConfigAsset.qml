import Keltrum

// This game's configuration asset, served as the resource "SerializedGameConfig".
SerializedGameConfig {
    adQualityApiKeyAndroid: "aq-android-7d41c2e98b3f5a06"
    adQualityApiKeyIos: "aq-ios-2b9e60f4c17d83a5"
    gameName: "Keltrum Solitaire"
    hasLevels: false
    numLevels: 100
    levelOffset: 30
    minRatingLevel: 12
    minRatingWins: 5
    sameGameScene: true
    publisher: "Tembrix"
    attributionAppToken: ""

    androidParameters {
        gameIDString: "_SOLITAIRE"
        rateURL: "https://play.google.com/store/apps/details?id=com.tembrix.keltrumsolitaire"
        termsURL: "https://tembrix.example/privacy"
        dashboardTermsURL: "https://zorvo.example/privacy?utm_source=Games_Android&utm_medium=Solitaire"
        supportURL: "https://zorvo.example/help-center/android?utm_source=Games_Android&utm_medium=Solitaire"
        autopopulated: true
    }
    iosParameters {
        gameIDString: "_SOLITAIRE_iOS"
        rateURL: "itms-apps://itunes.apple.com/app/id6471203958"
        termsURL: "https://tembrix.example/privacy"
        dashboardTermsURL: "https://zorvo.example/privacy"
        supportURL: "https://zorvo.example/help-center/android"
        iosUrlSuffix: "solitaire"
        autopopulated: true
    }
}
