#pragma once
// A text element of a scene as the shell's components see it: a text to set and read, on an
// object that can be shown and hidden. The boot scene binds it to what draws it; without a
// display it only keeps the text, so the shell's logic runs and is tested the same way.

#include <string>

#include "tolvi/core/component.h"

namespace TolviSDK {

class TextElement : public tolvi::core::Component {
 public:
  virtual void setText(std::string text) = 0;
  virtual const std::string& text() const = 0;
};

// Keeps the text and draws nothing.
class PlainText : public TextElement {
 public:
  std::string typeName() const override { return "PlainText"; }
  void setText(std::string text) override { text_ = std::move(text); }
  const std::string& text() const override { return text_; }

 private:
  std::string text_;
};

}  // namespace TolviSDK
