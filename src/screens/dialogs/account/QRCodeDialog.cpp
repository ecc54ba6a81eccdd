/*
 * Opens an overlay over the kAlphaBG layer and turns the address passed to Show into a QR code
 * sprite when the dialog appears. Its one action is the inherited Close, and it reports nothing
 * back.
 */
#include "screens/dialogs/account/QRCodeDialog.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "foundation/ui/ModMenu.h"
#include "foundation/util/QRGenerator.h"

namespace twofold {

void QRCodeDialog::Show(const std::string& url) {
    ModMenu::Ins()->Overlay({kAlphaBG, ITEM_NAME}, UIArgs::For<QRCodeDialog>(url));
}

void QRCodeDialog::Bind(Binder& bind) {
    bind.Field("imgQRCode", imgQRCode);
    bind.Action("Close", &QRCodeDialog::Close);
}

void QRCodeDialog::OnUIShowArgs(const std::string& url) {
    imgQRCode->SetSprite(QRGenerator::EncodeString(url));
}

TWOFOLD_COMPONENT(QRCodeDialog);

}  // namespace twofold
