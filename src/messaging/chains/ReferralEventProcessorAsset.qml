import Keltrum

// The referral page's chain, served as the resource "Event Config/Referral Event Processor Config".
ReferralEventProcessorConfig {
    handlers: [
        ReferralShareHandler {}
    ]
}
