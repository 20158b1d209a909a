#pragma once

namespace dispatch {
class Screens;
}

namespace drafts {

/// The payment window, `frmDraft`: argument -1 enters blank cheques, a number opens that payment.
void add_screens(dispatch::Screens& screens);

} // namespace drafts
