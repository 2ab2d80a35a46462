/*
 * Fills the failure screen with texts built into the program and then reveals it. Show picks the
 * explanation by the kind of failure, and every text passes through InDeviceLanguage. It attaches
 * no click handlers; the buttons are public for others to listen to.
 */
#include "game/main/start_up_failure_view.h"

#include <string>

#include "data/config/locale_record.h"

namespace Veldra::Core::App {
namespace {

using ::Game::Core::Service::Locale::LocaleRecord;

// These texts are here because the localisation table may be the very thing that failed to load.

std::string InDeviceLanguage(const LocaleRecord& record) {
  // Falls back in two steps: a record with no text for the device's language gives its English
  // one, and a record without English gives an empty string.
  return record.GetValue(Engine::CurrentSystemLanguage()).value_or(record.en_us.value_or(""));
}

std::string Title() {
  return InDeviceLanguage({.ru_ru = "Игра не запустилась",
                           .en_us = "The game cannot start",
                           .de_de = "Das Spiel startet nicht",
                           .fr_fr = "Le jeu ne démarre pas"});
}

std::string Explanation(StartUpFailure failure) {
  // There is no default label, so compilers that check switches over enums can point out a new
  // kind of failure that has no case here.
  switch (failure) {
    case StartUpFailure::GameData:
      // The English and French explanations refer back to the game named in the title ("Its
      // levels", "Ses données"), so a change to the title has to keep them readable.
      return InDeviceLanguage(
          {.ru_ru = "Не удалось загрузить данные игры. Ваш прогресс в сохранности.",
           .en_us = "Its levels and rules could not be loaded. Your progress is safe.",
           .de_de = "Die Spieldaten konnten nicht geladen werden. Dein Fortschritt ist sicher.",
           .fr_fr = "Ses données n’ont pas pu être chargées. Votre progression est intacte."});
    case StartUpFailure::Profile:
      // This text promises that the old file is kept, so whatever handles startOverButton has to
      // honour that.
      return InDeviceLanguage(
          {.ru_ru = "Не удалось прочитать сохранение. Если начать заново, старый файл останется.",
           .en_us =
               "Your saved progress could not be read. If you start over, the old file is kept.",
           .de_de = "Dein Spielstand ist nicht lesbar. Bei einem Neuanfang bleibt die alte Datei "
                    "erhalten.",
           .fr_fr = "Votre sauvegarde est illisible. Si vous recommencez, l’ancien fichier est "
                    "conservé."});
    case StartUpFailure::Program:
      // Program leaves the switch for the general text below.
      break;
  }
  return InDeviceLanguage(
      {.ru_ru = "Произошла внутренняя ошибка. Ваш прогресс в сохранности.",
       .en_us = "Something went wrong inside it. Your progress is safe.",
       .de_de = "Ein interner Fehler ist aufgetreten. Dein Fortschritt ist sicher.",
       .fr_fr = "Une erreur interne est survenue. Votre progression est intacte."});
}

void SetCaption(const Engine::Button& button, const LocaleRecord& caption) {
  // The button must have a text among its children, as the result of the search is used directly.
  button.Object().GetInChildren<Engine::Text>()->SetText(InDeviceLanguage(caption));
}

}  // namespace

void StartUpFailureView::Show(StartUpFailure failure) {
  title->SetText(Title());
  message->SetText(Explanation(failure));
  SetCaption(
      *retryButton,
      {.ru_ru = "Повторить", .en_us = "Try again", .de_de = "Noch einmal", .fr_fr = "Réessayer"});
  SetCaption(*startOverButton, {.ru_ru = "Начать заново",
                                .en_us = "Start over",
                                .de_de = "Neu anfangen",
                                .fr_fr = "Recommencer"});
  // Set on each call, so a later failure of another kind hides the button again.
  startOverButton->Object().SetActive(failure == StartUpFailure::Profile);
  progress->SetActive(false);
  // Activated last, when the texts and buttons already match the failure.
  Object().SetActive(true);
}

}  // namespace Veldra::Core::App
