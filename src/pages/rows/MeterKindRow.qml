import Quartello.Pages
import Quartello.Ui

// `P67Z`, in one line across a card. The PDF module names the kinds by the same numbers.
RadioRowItem {
    captions: ["Strom", "Gas", "Kaltwasser", "Warmwasser", "Heizung"]
    captionSize: Theme.smallSize
    spacing: Theme.smallGap
}
