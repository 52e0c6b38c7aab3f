/*
 * Builds a canvas of interface parts from code and then sets them all going at once. The templates
 * are registered under names first, because the toast list and the icon bunch hold only those
 * names. The builder adds the parts to one canvas in drawing order, leaves the animated ones
 * inactive, and hands back references to them in a UiBaseScene. The play function takes that
 * struct and starts each part, so it must run after both earlier steps.
 */
#include "tests/ui_base/ui_base_scene.h"

#include <string>

#include "platform/engine/assets/templates.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/label.h"
#include "platform/engine/ui/layout.h"

namespace Ferrule::demo {
namespace {

// A rectangle from its lower-left corner and size in the parent's rectangle.
engine::UiRect* Place(engine::SceneObject& a_object, float a_x, float a_y, float a_width, float a_height) {
  // Reuses a rectangle that is already on the object, since a caller may pass one that has an
  // image or nothing at all.
  engine::UiRect* rect = a_object.GetComponent<engine::UiRect>();
  if (!rect) rect = a_object.AddComponent<engine::UiRect>();
  rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeOffset({a_width, a_height});
  // The pivot is the middle, so half the size is added to the corner: the counter at (410, 890),
  // sized 110x50, gets its centre at (465, 915). Animated positions must be given as centres too.
  rect->SetAnchoredPosition({a_x + a_width * 0.5f, a_y + a_height * 0.5f});
  return rect;
}

// A rectangle that fills its parent.
engine::UiRect* Fill(engine::SceneObject& a_object) {
  engine::UiRect* rect = a_object.GetComponent<engine::UiRect>();
  if (!rect) rect = a_object.AddComponent<engine::UiRect>();
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // The anchors sit on the parent's corners, so a zero offset means exactly the parent's size, and
  // the child follows when the parent is resized.
  rect->SetSizeOffset({0.0f, 0.0f});
  rect->SetAnchoredPosition({0.0f, 0.0f});
  return rect;
}

engine::Image* Panel(engine::SceneObject* a_parent, const std::string& a_name, engine::Color a_color) {
  engine::SceneObject* object = engine::SceneObject::Create(a_name, a_parent);
  engine::Image* image = object->AddComponent<engine::Image>();
  image->SetColor(a_color);
  return image;
}

// The label gets a child object of its own, stretched over the parent, so the text centres on
// whatever rectangle the parent was given.
engine::Label* Text(engine::SceneObject* a_parent, const std::string& a_text, float a_size) {
  engine::SceneObject* object = engine::SceneObject::Create("Text", a_parent);
  Fill(*object);
  engine::Label* label = object->AddComponent<engine::Label>();
  label->SetText(a_text);
  label->SetFontSize(a_size);
  label->SetAlignment(engine::HorizontalAlign::Center, engine::VerticalAlign::Middle);
  // The label covers its whole parent, so it is kept out of pointer hits and leaves them to what
  // lies beneath.
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace

void RegisterUiBaseTemplates() {
  engine::Templates::Register(kToastTemplate, [](engine::SceneObject& a_root) {
    a_root.AddComponent<engine::UiRect>()->SetSizeOffset({400.0f, 52.0f});
    a_root.AddComponent<engine::Image>()->SetColor(kToast);
    // Starts at the same scale as HiddenScale below, so a new toast is not seen at full size
    // before its show animation begins. Only x and y shrink; z stays 1.
    a_root.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    UIShowHideElement* element = a_root.AddComponent<UIShowHideElement>();
    element->bScale = true;
    element->HiddenScale = {0.0f, 0.0f, 1.0f};
    // OutBack runs a little past the full size before settling, which gives the toast its pop.
    element->Ease = engine::Ease::OutBack;
    UIPopupMessage* toast = a_root.AddComponent<UIPopupMessage>();
    toast->SHE = element;
    // Empty here because the text belongs to each message; this label is what the toast shows it
    // in.
    toast->Description = Text(&a_root, "", 24.0f);
  });
  engine::Templates::Register(kIconTemplate, [](engine::SceneObject& a_root) {
    a_root.AddComponent<engine::UiRect>()->SetSizeOffset({36.0f, 36.0f});
    engine::Image* image = a_root.AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    UIResVFXAsync* icon = a_root.AddComponent<UIResVFXAsync>();
    icon->MiddlePointOffset = {-160.0f, 120.0f, 0.0f};  // canvas units are pixels here
  });
}

UiBaseScene BuildUiBaseScene() {
  UiBaseScene scene;
  engine::SceneObject* canvasObject = engine::SceneObject::Create("Canvas");
  engine::Canvas* canvas = canvasObject->AddComponent<engine::Canvas>();
  // On a 540x960 screen this makes one canvas unit one pixel, which the test relies on when it
  // reads colours at canvas positions.
  canvas->SetReferenceResolution({540.0f, 960.0f});
  canvas->Fit();
  scene.canvas = canvasObject;
  Fill(Panel(canvasObject, "Backdrop", kBackdrop)->Owner());

  engine::Image* counter = Panel(canvasObject, "Counter", kCounter);
  Place(counter->Owner(), 410.0f, 890.0f, 110.0f, 50.0f);
  Text(&counter->Owner(), "Coins", 22.0f)->SetColor(engine::Color::Black());
  scene.counter = &counter->Owner();

  engine::SceneObject* big = engine::SceneObject::Create("BigPanel", canvasObject);
  Place(*big, 20.0f, 330.0f, 500.0f, 540.0f);
  BigPanel* bigPanel = big->AddComponent<BigPanel>();
  bigPanel->CGroup = big->AddComponent<engine::UiGroup>();
  bigPanel->Background = Panel(big, "Background", kBigPanel);
  Fill(bigPanel->Background->Owner());
  engine::SceneObject* title = engine::SceneObject::Create("Title", big);
  // Measured inside the big panel: 470 + 60 = 530, which leaves 10 units below its top edge at
  // 540.
  Place(*title, 0.0f, 470.0f, 500.0f, 60.0f);
  Text(title, "Big panel", 32.0f);
  big->SetActive(false);
  scene.bigPanel = bigPanel;

  engine::Image* banner = Panel(canvasObject, "Banner", kBanner);
  Place(banner->Owner(), 0.0f, 265.0f, 220.0f, 50.0f);
  Text(&banner->Owner(), "Show / hide", 24.0f);
  UIShowHideElement* element = banner->Owner().AddComponent<UIShowHideElement>();
  element->bMove = true;
  // Positions are centres. The banner is 220 wide, so at x = -110 it spans -220 to 0, just off the
  // left edge, and at x = 110 it spans 0 to 220. The y of 290 is 265 plus half the height; change
  // these together with the rectangle above.
  element->HiddenPosition = {-110.0f, 290.0f};
  element->ShownPosition = {110.0f, 290.0f};
  element->Ease = engine::Ease::OutCubic;
  banner->Owner().SetActive(false);
  scene.banner = element;

  // Created after the counter, the big panel and the banner, so its dimming covers them; the
  // icons, toasts and loader come later and stay bright.
  engine::SceneObject* popupObject = engine::SceneObject::Create("Popup", canvasObject);
  Fill(*popupObject);
  PopupPanel* popup = popupObject->AddComponent<PopupPanel>();
  popup->Background = Panel(popupObject, "Dim", engine::Color::Black());
  Fill(popup->Background->Owner());
  engine::Image* window = Panel(popupObject, "Window", kWindow);
  Place(window->Owner(), 120.0f, 450.0f, 300.0f, 220.0f);
  Text(&window->Owner(), "Popup", 40.0f)->SetColor(engine::Color::Black());
  // Only the window is scaled, so the dimming keeps covering the whole canvas meanwhile.
  popup->ScalableRect = window->Owner().GetComponent<engine::UiRect>();
  popup->InnerCGroup = window->Owner().AddComponent<engine::UiGroup>();
  // The popup has to outlive its closing, as the test reads its active flag afterwards.
  popup->DeleteOnClose = false;
  popupObject->SetActive(false);
  scene.popup = popup;

  engine::SceneObject* icons = engine::SceneObject::Create("Icons", canvasObject);
  Fill(*icons);
  UIResVFXBunchAsync* bunch = icons->AddComponent<UIResVFXBunchAsync>();
  bunch->ResVFXAsyncAddressablePath = kIconTemplate;
  scene.icons = bunch;

  engine::SceneObject* toastsObject = engine::SceneObject::Create("Toasts", canvasObject);
  // The column's top is at 250. Toasts 52 high with 6 between them are centred at 224, 166 and
  // 108, and three take 168 of the 180 units.
  Place(*toastsObject, 70.0f, 70.0f, 400.0f, 180.0f);
  engine::VerticalLayout* column = toastsObject->AddComponent<engine::VerticalLayout>();
  column->SetSpacing(6.0f);
  column->SetAlignment(engine::ChildAlignment::UpperCenter);
  UIPopUps* toasts = toastsObject->AddComponent<UIPopUps>();
  toasts->InfoPanelRef = kToastTemplate;
  scene.toasts = toasts;

  engine::Image* loaderImage = Panel(canvasObject, "Loader", kLoader);
  Place(loaderImage->Owner(), 0.0f, 0.0f, 540.0f, 60.0f);
  Text(&loaderImage->Owner(), "Loading...", 26.0f);
  // Starts fully transparent, so the screen can fade in from nothing once it is shown.
  loaderImage->Owner().AddComponent<engine::UiGroup>()->SetAlpha(0.0f);
  scene.loader = loaderImage->Owner().AddComponent<UILoaderBetween>();
  loaderImage->Owner().SetActive(false);
  return scene;
}

void PlayUiBaseScene(UiBaseScene& a_scene) {
  a_scene.bigPanel->Show();
  a_scene.banner->Show(true);
  a_scene.popup->Show();
  for (const char* message : {"First message", "Second message", "Third message"}) {
    a_scene.toasts->ShowInfoPanel(message, 5.0f);
  }
  // A static call that takes nothing from a_scene, so the loader must already have been built.
  UILoaderBetween::Show();
  // The group runs on by itself; nothing waits for it.
  a_scene.icons->Init(Item("BIGNUM", "SOFT", 20), kCoinSprite, a_scene.counter, {270.0f, 420.0f, 0.0f}, 1.0f);
}

}  // namespace Ferrule::demo
