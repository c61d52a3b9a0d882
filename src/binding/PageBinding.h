#pragma once

class Element;
class View;

/// Moves values between a page's element and its view, by the view's family. Without a view, as
/// for type 0 or an unknown type, nothing happens.
namespace binding {

void fillPage(View* PTY, Element PS);
void readBackPage(const View* PTY, Element PS);

} // namespace binding
