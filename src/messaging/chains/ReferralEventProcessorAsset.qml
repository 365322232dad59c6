import Keltrum

// The referral page's chain, served as the resource "Event Config/Referral Event Processor Config". Its action comes
// with the referral panel.
ReferralEventProcessorConfig {}
