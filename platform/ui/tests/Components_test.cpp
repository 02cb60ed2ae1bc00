/*
 * Checks how components own, name, identify and contain one another. A test holds the root of a
 * small tree in the smart pointer returned by CreateOwned and fills it through Create, whose raw
 * pointers stay valid only until their owner or a call to Free destroys them. Ownership decides
 * lifetime and parenting decides containment, so several tests set the two differently and then
 * free one side.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ComCtrls.h"
#include "platform/ui/Exceptions.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"

namespace zumar {
namespace {

// Records its own destruction in a shared log.
class TLogged : public TComponent {
 public:
  TLogged(TComponent* owner, std::vector<std::string>* log, std::string tag)
      : TComponent(owner), log_(log), tag_(std::move(tag)) {}
  ~TLogged() override { log_->push_back(tag_); }

 private:
  // Not owned: the destructor writes through it, so the vector has to outlive the component.
  std::vector<std::string>* log_;
  std::string tag_;
};

class TMyButton : public TSpeedButton {
 public:
  using TSpeedButton::TSpeedButton;
};

TEST(Components, OwnerFreesOwnedOnceLastCreatedFirst) {
  std::vector<std::string> log;
  {
    auto owner = CreateOwned<TComponent>();
    Create<TLogged>(owner.get(), &log, "a");
    auto* b = Create<TLogged>(owner.get(), &log, "b");
    // Owned by b, not by the root. A derived destructor's body runs before its base's, so finding
    // "b.1" ahead of "b" in the log shows that owned components are freed before their owner's
    // destructor starts.
    Create<TLogged>(b, &log, "b.1");
    Create<TLogged>(owner.get(), &log, "c");
  }
  EXPECT_EQ(log, (std::vector<std::string>{"c", "b.1", "b", "a"}));
}

TEST(Components, FreedComponentLeavesItsOwner) {
  std::vector<std::string> log;
  auto owner = CreateOwned<TComponent>();
  auto* a = Create<TLogged>(owner.get(), &log, "a");
  Create<TLogged>(owner.get(), &log, "b");
  // Logs "a" at once and takes it off the owner's list. A stale entry would be freed again by the
  // reset below.
  Free(a);
  EXPECT_EQ(owner->ComponentCount(), 1);
  owner.reset();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST(Components, CreateRefusesMissingOwner) {
  EXPECT_THROW(Create<TComponent>(nullptr), EInvalidOperation);
}

TEST(Components, FindComponentIgnoresCaseAndRefusesDuplicateNames) {
  auto owner = CreateOwned<TComponent>();
  auto* edit = Create<TComponent>(owner.get());
  edit->SetName("DBEdit1");
  EXPECT_EQ(owner->FindComponent("dbedit1"), edit);
  EXPECT_EQ(owner->FindComponent("DBEdit2"), nullptr);
  auto* other = Create<TComponent>(owner.get());
  // Names compare without case here too, so this clashes with "DBEdit1".
  EXPECT_THROW(other->SetName("DBEDIT1"), EInvalidOperation);
  EXPECT_EQ(other->ComponentIndex(), 1);
}

TEST(Components, ClassNameComesFromTheDynamicType) {
  auto form = CreateOwned<TForm>();
  TControl* button = Create<TMyButton>(form.get());
  EXPECT_EQ(button->ClassName(), "TMyButton");
  EXPECT_TRUE(button->ClassNameIs("tmybutton"));
}

TEST(Components, ExactClassTellsSpeedButtonFromDescendant) {
  struct Case {
    const char* name;
    TComponent* component;
    bool is_speed_button;
    bool exactly_speed_button;
  };
  auto form = CreateOwned<TForm>();
  const Case cases[] = {
      {"speed button", Create<TSpeedButton>(form.get()), true, true},
      {"descendant", Create<TMyButton>(form.get()), true, false},
      {"other control", Create<TPanel>(form.get()), false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Is accepts descendants while IsExactly wants the class itself: TMyButton answers true, then
    // false.
    EXPECT_EQ(c.component->Is<TSpeedButton>(), c.is_speed_button);
    EXPECT_EQ(c.component->IsExactly<TSpeedButton>(), c.exactly_speed_button);
  }
}

TEST(Components, ParentIsNotOwner) {
  auto form = CreateOwned<TForm>();
  auto* panel = Create<TPanel>(form.get());
  panel->SetParent(form.get());
  auto* edit = Create<TEdit>(form.get());
  edit->SetParent(panel);
  EXPECT_EQ(edit->Owner(), form.get());
  EXPECT_EQ(edit->Parent(), panel);
  EXPECT_EQ(panel->ControlCount(), 1);
  EXPECT_EQ(form->ComponentCount(), 2);
  // The form owns the edit, so freeing its parent only clears the link, and the count drops from 2
  // to 1.
  Free(panel);
  EXPECT_EQ(edit->Parent(), nullptr);
  EXPECT_EQ(form->ComponentCount(), 1);
}

TEST(Components, UnownedChildGoesWithItsParent) {
  std::vector<std::string> log;
  auto panel = CreateOwned<TPanel>();
  auto child = CreateOwned<TPanel>();
  child->SetParent(panel.get());
  // With no owner, the parent frees the child. Keeping it in the smart pointer as well would free
  // it twice.
  TPanel* raw = child.release();
  EXPECT_EQ(raw->Parent(), panel.get());
  panel.reset();  // frees the ownerless child too (checked by the sanitizer build)
}

TEST(Components, ControlCannotContainItsContainer) {
  auto outer = CreateOwned<TPanel>();
  auto inner = CreateOwned<TPanel>();
  inner->SetParent(outer.get());
  // Accepting this would close a loop, since outer already holds inner.
  EXPECT_THROW(outer->SetParent(inner.get()), EInvalidOperation);
  EXPECT_THROW(outer->SetParent(outer.get()), EInvalidOperation);
}

TEST(Components, FreeNotificationClearsPopupMenu) {
  auto form = CreateOwned<TForm>();
  auto* menu = Create<TPopupMenu>(form.get());
  auto* edit = Create<TEdit>(form.get());
  edit->SetPopupMenu(menu);
  Free(menu);
  EXPECT_EQ(edit->PopupMenu(), nullptr);
}

}  // namespace
}  // namespace zumar
