#pragma once
// The introduction shown on the first page, as hand-broken lines with CR LF breaks.

#include <string>

namespace window {

// Five paragraphs of hand-broken lines, one empty line between paragraphs, every line ending
// with a line break, two empty lines at the end. The window reflows it when first activated.
std::string IntroductionText();

}  // namespace window
