#pragma once
// A DrawingSurface that records every call, for renderer and gesture tests.

#include <string>
#include <vector>

#include "model/DrawingSurface.h"

namespace orvane::test {

// A picture of the recording surface: the calls drawn before it was taken.
struct RecordedPicture : Picture {
  explicit RecordedPicture(int id) : id(id) {}
  int id;
};

class RecordingSurface : public DrawingSurface {
 public:
  enum class Op {
    Clear,
    SetBackground,
    Snapshot,
    Line,
    Box,
    Circle,
    Print,
    PaintPicture,
    Clip,  // x1, x2: the columns
    EndClip,
    Faint,  // x1: 1 faint, 0 not
  };
  struct Call {
    explicit Call(Op kind, float ax1 = 0, float ay1 = 0, float ax2 = 0, float ay2 = 0, Rgb c = {})
        : op(kind), x1(ax1), y1(ay1), x2(ax2), y2(ay2), colour(c) {}
    Op op;
    float x1, y1, x2, y2;  // Circle: x1, y1 centre and x2 radius
    Rgb colour;
    std::string text;             // Print
    PictureRef picture;           // SetBackground, PaintPicture
    float src[4] = {0, 0, 0, 0};  // PaintPicture: srcX, srcY, srcWidth, srcHeight
  };

  RecordingSurface(float width, float height) : width_(width), height_(height) {}

  std::vector<Call> calls;
  PictureRef background;
  Rgb foreColour{255, 255, 0};

  void Resize(float width, float height) { width_ = width, height_ = height; }
  // The calls of one kind, in order.
  std::vector<Call> Calls(Op op) const {
    std::vector<Call> out;
    for (const auto& c : calls)
      if (c.op == op) out.push_back(c);
    return out;
  }

  float Width() const override { return width_; }
  float Height() const override { return height_; }
  Rgb ForeColour() const override { return foreColour; }
  void Clear() override {
    calls.emplace_back(Op::Clear);
    x_ = y_ = 0;
  }
  void SetBackgroundPicture(PictureRef picture) override {
    background = picture;
    Call c(Op::SetBackground);
    c.picture = std::move(picture);
    calls.push_back(std::move(c));
  }
  PictureRef Snapshot() override {
    calls.emplace_back(Op::Snapshot);
    return std::make_shared<RecordedPicture>(++snapshots_);
  }
  void Line(float x1, float y1, float x2, float y2, Rgb colour) override {
    calls.emplace_back(Op::Line, x1, y1, x2, y2, colour);
    x_ = x2, y_ = y2;
  }
  void Box(float x1, float y1, float x2, float y2, Rgb colour) override {
    calls.emplace_back(Op::Box, x1, y1, x2, y2, colour);
    x_ = x2, y_ = y2;
  }
  void Circle(float x, float y, float radius, Rgb colour) override {
    calls.emplace_back(Op::Circle, x, y, radius, 0, colour);
    x_ = x, y_ = y;
  }
  void Print(const std::string& text) override {
    Call c(Op::Print, x_, y_);
    c.text = text;
    calls.push_back(std::move(c));
  }
  void PaintPicture(const PictureRef& picture, float x, float y, float width, float height,
                    float srcX, float srcY, float srcWidth, float srcHeight) override {
    Call c(Op::PaintPicture, x, y, width, height);
    c.picture = picture;
    c.src[0] = srcX, c.src[1] = srcY, c.src[2] = srcWidth, c.src[3] = srcHeight;
    calls.push_back(std::move(c));
  }
  void ClipColumns(float left, float right) override {
    calls.emplace_back(Op::Clip, left, 0, right, 0);
  }
  void EndClip() override { calls.emplace_back(Op::EndClip); }
  void SetFaint(bool faint) override { calls.emplace_back(Op::Faint, faint ? 1.0f : 0.0f); }
  float CurrentX() const override { return x_; }
  void MoveTo(float x, float y) override { x_ = x, y_ = y; }
  float CurrentY() const override { return y_; }

 private:
  float width_, height_;
  float x_ = 0, y_ = 0;
  int snapshots_ = 0;
};

}  // namespace orvane::test
