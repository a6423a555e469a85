#pragma once
// Small text routines of general use.

#include <string>

#include "platform/TextControl.h"

namespace TovanUtils {

// Turns a text stored as hand-broken lines into flowing paragraphs, in three replacements done
// left to right without overlap: CR LF CR LF -> CR CR, then CR LF -> blank, then CR CR ->
// CR LF CR LF. So a single break joins two lines with a blank, an empty line stays a paragraph
// break, and a run of k breaks keeps k/2 paragraph breaks plus a blank when k is odd.
// Applied to its own result it changes nothing.
std::string ReflowText(const std::string& text);

// Replaces the control's text by its reflowed form, writing it back only when it changed (so an
// unchanged text keeps its caret and scroll position), and switches word wrap on when the
// control is a memo.
void ReformatMemo(platform::TCustomEdit& control);

// Sorts the characters of `s` in place, ascending by unsigned 8-bit code.
void SortLetters(std::string& s);

// The unit keeps no state: its start-up and shutdown do nothing.
inline void Initialization() {}
inline void Finalization() {}

}  // namespace TovanUtils
