import Keltrum

// The link chain, served as the resource "Event Config/Deep Link Event Processor Config". Links of the device lab's
// game loops stop at the first handler; whatever no handler between the two takes is opened outside by the last.
DeepLinkEventProcessorConfig {
    handlers: [
        IgnoreLinksInTestLoopHandler {},
        OpenNonSelfLinksHandler {}
    ]
}
