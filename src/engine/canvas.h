// Intent: the interface layer over the table: pictures, texts, buttons, fading groups and
// scrolling lists laid out in canvas units and drawn after the world, in hierarchy order.
//
// Rules kept:
// - Every canvas element is a `RectNode`: a rectangle with a pivot (0..1 within itself, default
//   the centre) and anchors within its parent's rectangle (default both at the centre). Its local
//   position is the pivot's offset from the anchor point, so a node anchored at the parent's top
//   edge stays pinned there whatever the screen's height. Anchors apart stretch the rectangle:
//   its size is then the anchors' span plus `SizeDelta()`.
// - The canvas root is 1080 units wide and as high as the screen's aspect ratio makes it; its
//   origin (the centre of the screen) is the origin of canvas space.
// - A `Group`'s alpha multiplies the opacity of everything below it; a group that does not block
//   input (`BlocksInput() == false`) or is not interactable lets no touch reach its buttons.
// - A `Button` is pressed by a touch that begins and ends on it while it is interactable and
//   active in the hierarchy; the touch hits the topmost image under it (labels do not catch
//   touches), so a cover panel over a button keeps the button from being pressed. Where an image
//   that catches touches or a scroll view lies, the touch never reaches the table's hit boxes.
// - A `ScrollView` clips its content to its own rectangle; a drag that begins inside it moves the
//   content, never further than the content's edges, and so does the mouse wheel over it (a
//   notch is 150 canvas units; a wheel turned away from the user shows what lies above).
#pragma once

#include <functional>
#include <string>

#include "engine/node.h"

namespace engine {

inline constexpr float kCanvasWidth = 1080;             // canvas units across the screen
inline constexpr float kCanvasUnitsPerWorldUnit = 100;

class RectNode : public Node {
 public:
  using Node::Node;
  RectNode(const RectNode&) = default;

  RectNode* AsRectNode() override { return this; }
  // What a touch on the canvas looks for here, told without a dynamic_cast: the walk under a
  // touch asks every node of the canvas. A button is also an image.
  enum class TouchRole { None, Image, Button, Group, ScrollView };
  virtual TouchRole GetTouchRole() const { return TouchRole::None; }

  // The size the rectangle has: `SizeDelta()` alone when both anchors coincide.
  Vec2 Size() const;
  void SetSize(Vec2 size) { SetTransformPart(sizeDelta_, size); }  // the size when anchors coincide
  Vec2 SizeDelta() const { return sizeDelta_; }
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 p) { SetTransformPart(pivot_, p); }
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchor(Vec2 a) { SetAnchors(a, a); }
  void SetAnchors(Vec2 min, Vec2 max) {
    SetTransformPart(anchorMin_, min);
    SetTransformPart(anchorMax_, max);
  }
  // Fills the parent's rectangle: anchors (0,0)..(1,1), no size delta, centred.
  void Stretch();
  Vec2 AnchoredPosition() const { return {LocalPosition().x, LocalPosition().y}; }
  void SetAnchoredPosition(Vec2 p) { SetLocalPosition({p.x, p.y, LocalPosition().z}); }

  // The rectangle in its own space: lower-left corner and size.
  Vec2 RectMin() const;
  Mat4 LocalMatrix() const override;

 protected:
  std::shared_ptr<Node> CloneSelf() const override { return std::make_shared<RectNode>(*this); }

 private:
  Vec2 sizeDelta_{100, 100};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f};
};

// The root of the interface layer; the World keeps its size equal to the canvas.
class CanvasRoot : public RectNode {
 public:
  using RectNode::RectNode;
  CanvasRoot(const CanvasRoot&) = default;
  Mat4 LocalMatrix() const override { return Mat4::Identity(); }

 protected:
  std::shared_ptr<Node> CloneSelf() const override { return std::make_shared<CanvasRoot>(*this); }
};

// A picture stretched over its rectangle; with no picture, a plain rectangle of its colour.
class Image : public RectNode {
 public:
  using RectNode::RectNode;
  Image(const Image&) = default;
  TouchRole GetTouchRole() const override { return TouchRole::Image; }

  const std::string& Picture() const { return picture_; }
  void SetPicture(std::string picture) { picture_ = std::move(picture); }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  // Whether a touch on it stops here (true by default), so covers and panels shield what is below.
  bool CatchesTouches() const { return catchesTouches_; }
  void SetCatchesTouches(bool c) {
    catchesTouches_ = c;
    NoteChange();
  }

 protected:
  std::shared_ptr<Node> CloneSelf() const override { return std::make_shared<Image>(*this); }

 private:
  std::string picture_;
  Color color_;
  bool catchesTouches_ = true;
};

enum class TextAlign { Left, Center, Right };

class Label : public RectNode {
 public:
  using RectNode::RectNode;
  Label(const Label&) = default;

  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  TextAlign Align() const { return align_; }
  void SetAlign(TextAlign a) { align_ = a; }
  bool Bold() const { return bold_; }
  void SetBold(bool b) { bold_ = b; }

 protected:
  std::shared_ptr<Node> CloneSelf() const override { return std::make_shared<Label>(*this); }

 private:
  std::string text_;
  int fontSize_ = 40;
  Color color_;
  TextAlign align_ = TextAlign::Center;
  bool bold_ = false;
};

class Button : public Image {
 public:
  using Image::Image;
  Button(const Button&) = default;
  TouchRole GetTouchRole() const override { return TouchRole::Button; }

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool i) {
    if (i == interactable_) return;
    interactable_ = i;
    NoteChange();  // which button a touch presses
  }
  // Multiplies the image's colour while the button is not interactable.
  Color DisabledTint() const { return disabledTint_; }
  void SetDisabledTint(Color c) { disabledTint_ = c; }
  void SetOnClick(std::function<void()> fn) { onClick_ = std::move(fn); }
  bool HasOnClick() const { return static_cast<bool>(onClick_); }
  // Runs the handler as a completed press would (the World calls this; tests may too).
  void Click();

 protected:
  std::shared_ptr<Node> CloneSelf() const override { return std::make_shared<Button>(*this); }

 private:
  bool interactable_ = true;
  Color disabledTint_{0.78f, 0.78f, 0.78f, 0.5f};
  std::function<void()> onClick_;
};

class Group : public RectNode {
 public:
  using RectNode::RectNode;
  Group(const Group&) = default;
  TouchRole GetTouchRole() const override { return TouchRole::Group; }

  float Alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool i) {
    if (i == interactable_) return;
    interactable_ = i;
    NoteChange();  // which button a touch presses
  }
  bool BlocksInput() const { return blocksInput_; }
  void SetBlocksInput(bool b) {
    blocksInput_ = b;
    NoteChange();
  }

 protected:
  std::shared_ptr<Node> CloneSelf() const override { return std::make_shared<Group>(*this); }

 private:
  float alpha_ = 1;
  bool interactable_ = true, blocksInput_ = true;
};

// A viewport (this node's rectangle) over a content node (its child "Content"). The content is
// anchored at the viewport's top left with its pivot at its own top left, so offset 0 shows its top
// left corner; scrolling
// moves it up by `ScrollOffset()` canvas units, at most content height - viewport height.
class ScrollView : public RectNode {
 public:
  explicit ScrollView(std::string name = "");
  ScrollView(const ScrollView& other);
  TouchRole GetTouchRole() const override { return TouchRole::ScrollView; }

  RectNode& Content() const { return *content_; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool h) { horizontal_ = h; }
  // Offset of the content from its rest position (x to the left, y upwards), clamped.
  Vec2 ScrollOffset() const;
  void SetScrollOffset(Vec2 offset);
  Vec2 MaxScrollOffset() const;

 protected:
  std::shared_ptr<Node> CloneSelf() const override { return std::make_shared<ScrollView>(*this); }
  void OnCloned() override;

 private:
  RectNode* content_ = nullptr;
  bool vertical_ = true, horizontal_ = false;
};

}  // namespace engine
