import Keltrum

// What the loading screen may tell a player while it is up.
TriviaFactsAsset {
    triviaFacts: [
        "Klondike takes its name from a gold rush: patience was the one thing every prospector had to spare.",
        "About eight deals in ten of Klondike drawing one can be won, if every card were known from the start.",
        "A king is the only card that may fill an empty column.",
        "Drawing three cards at a time turns the same deal into a much harder game.",
        "Moving an ace to its foundation is never a wrong move.",
        "Turning over the face-down cards first leaves more choices for later."
    ]
}
