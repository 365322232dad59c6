import QtQuick
import Keltrum

// The Lightning wallets that the app knows, in the order that the server's whitelist sorts from, and the two ways to
// be paid without a wallet app.
LightningWalletsConfig {
    readonly property ManualInvoiceWallet manual: manualInvoice
    property Component row: Component { LightningWalletRow {} }

    LightningWallet {
        walletID: "voltpurse"
        displayName: "Voltpurse"
        bundleId: "app.voltpurse"
        icon: "wallets/voltpurse"
        urlSchemes: ["voltpurse:", "lightning:"]
        displayTemplate: row
        pendingTemplate: row
        summaryTemplate: row
    }
    LightningWallet {
        walletID: "sparkfly"
        displayName: "Sparkfly"
        bundleId: "io.sparkfly.wallet"
        icon: "wallets/sparkfly"
        urlSchemes: ["lightning:"]
        displayTemplate: row
        pendingTemplate: row
        summaryTemplate: row
    }
    LightningWallet {
        walletID: "emberln"
        displayName: "Ember"
        bundleId: "com.emberln.wallet"
        icon: "wallets/emberln"
        urlSchemes: ["emberln://pay?lnurl=", "lightning:"]
        displayTemplate: row
        pendingTemplate: row
        summaryTemplate: row
    }
    ManualInvoiceWallet {
        id: manualInvoice
        walletID: "manual"
        displayName: "Manual invoice"
        icon: "wallets/manual"
        displayTemplate: row
        pendingTemplate: row
        summaryTemplate: row
    }
    WebWallet {
        walletID: "web"
        displayName: "Website"
        icon: "wallets/web"
        displayTemplate: row
        pendingTemplate: row
        summaryTemplate: row
    }
}
