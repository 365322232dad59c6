import Keltrum

// The link chain, served as the resource "Event Config/Deep Link Event Processor Config". Links of the device lab's
// game loops stop at the first handler; the code-carrying links come next; whatever no handler between takes is
// opened outside by the last.
DeepLinkEventProcessorConfig {
    handlers: [
        IgnoreLinksInTestLoopHandler {},
        ReferralLinkHandler {},
        DiscordVerificationLinkHandler {},
        OpenNonSelfLinksHandler {}
    ]
}
