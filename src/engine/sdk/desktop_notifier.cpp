/*
 * Shows desktop notifications through libnotify on a thread of its own, so that a slow service
 * never holds up the game. The game's thread posts notifications to a list and wakes the other
 * thread, which shows them and collects clicks in a second list for the game to fetch. A mutex
 * guards both lists, and atomics carry the flags and the count. Both sides share ownership of the
 * connection, so the thread can outlast the notifier if the service does not answer in time at
 * exit.
 */
#include "engine/sdk/desktop_notifier.h"

#include <dlfcn.h>
#include <libnotify/notify.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/app_info.h"
#include "engine/core/frame.h"

namespace Engine {
namespace {

/// How long quitting waits for the service.
constexpr std::chrono::milliseconds PATIENCE{500};
/// How often a paused loop looks for a click while a notification is up, in seconds.
constexpr double CLICK_POLL_INTERVAL = 0.2;
/// The action that a click on the notification itself stands for.
constexpr const char* CLICK_ACTION = "default";

// Makes a C release function part of the type, so that the pointer stores no deleter: Owned<char,
// g_free> frees its text with g_free.
template <auto Release>
struct Releaser {
  void operator()(auto* pointer) const { Release(pointer); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

/// The notification library, loaded by the notifier's thread rather than with the program: it
/// brings a dozen libraries of its own, which would slow every start.
struct Library {
  /// Loads it, or leaves `handle` null if it or any of its functions is missing.
  explicit Library(const std::string& file) : handle(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    // After one failure the handle stays null, and the remaining functions stay null with it.
    // Those bound earlier then point into an unloaded library, so callers must test `handle`,
    // never a single function.
    const auto bind = [this](auto& function, const char* name) {
      using Function = std::remove_reference_t<decltype(function)>;
      if (handle) function = reinterpret_cast<Function>(dlsym(handle.get(), name));
      if (!function) handle.reset();
    };
    bind(init, "notify_init");
    bind(uninit, "notify_uninit");
    bind(getAppName, "notify_get_app_name");
    bind(getServerInfo, "notify_get_server_info");
    bind(getServerCaps, "notify_get_server_caps");
    bind(newNotification, "notify_notification_new");
    bind(addAction, "notify_notification_add_action");
    bind(show, "notify_notification_show");
    bind(close, "notify_notification_close");
  }

  Owned<void, dlclose> handle;
  // The header serves only for the types here; decltype does not call or link to the functions.
  decltype(&notify_init) init = nullptr;
  decltype(&notify_uninit) uninit = nullptr;
  decltype(&notify_get_app_name) getAppName = nullptr;
  decltype(&notify_get_server_info) getServerInfo = nullptr;
  decltype(&notify_get_server_caps) getServerCaps = nullptr;
  decltype(&notify_notification_new) newNotification = nullptr;
  decltype(&notify_notification_add_action) addAction = nullptr;
  decltype(&notify_notification_show) show = nullptr;
  decltype(&notify_notification_close) close = nullptr;
};

bool ServiceReadsMarkup(const Library& notify) {
  GList* capabilities = notify.getServerCaps();
  bool found = false;
  for (const GList* entry = capabilities; entry != nullptr; entry = entry->next) {
    // An empty list is a null pointer, for which the answer is false.
    found = found || std::string_view(static_cast<const char*>(entry->data)) == "body-markup";
  }
  // The list and its strings belong to the caller, so both are freed.
  g_list_free_full(capabilities, g_free);
  return found;
}

/// The bus refuses text that is not UTF-8.
std::string ValidText(const std::string& text) {
  // The temporary owner lives until the returned string has been built, and only then frees GLib's
  // copy. The -1 means that the text ends at its first null character.
  return Owned<char, g_free>(g_utf8_make_valid(text.c_str(), -1)).get();
}

std::string EscapedMarkup(const std::string& text) {
  return Owned<char, g_free>(g_markup_escape_text(text.c_str(), -1)).get();
}

}  // namespace

/// What the two threads exchange, and the notifier's thread's work.
class DesktopNotifier::Connection {
 public:
  bool IsAvailable() const { return _available; }
  // Counts what has been posted and neither closed nor failed, including what still waits to be
  // shown.
  bool MayBeClicked() const { return _unclosed > 0; }

  void Post(const LocalNotification& notification) {
    const std::lock_guard lock(_mutex);
    // Counted before the other thread can take it, so that the count never falls below zero.
    ++_unclosed;
    _toShow.push_back(notification);
    // If the thread is not blocked at this moment, GLib lets its next iteration return without
    // blocking, so a post between taking the list and waiting is not missed.
    g_main_context_wakeup(_context.get());
  }

  std::vector<LocalNotification> TakeClicks() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_clicks, {});
  }

  void Stop() {
    // Set before the wake-up; otherwise the thread could wake, find it still false and block
    // again.
    _stopped = true;
    g_main_context_wakeup(_context.get());
  }

  /// The whole life of the thread. The service's signals arrive in the context that was the
  /// thread's own when it first spoke to the service.
  void Run(const std::string& applicationName, const std::string& library) {
    const Library notify(library);
    g_main_context_push_thread_default(_context.get());
    if (notify.handle) notify.init(applicationName.c_str());
    // The question makes the library contact the service, so this also tells whether one is
    // running. Until then `_available` is true.
    _available = notify.handle && notify.getServerInfo(nullptr, nullptr, nullptr, nullptr) != 0;

    while (!_stopped) {
      // The list is swapped out first, so the mutex is free during the slow calls to the service
      // and Post does not wait for them. Whatever still waits when `_stopped` is seen is not
      // shown.
      for (auto& notification : TakeWaiting()) Show(notify, std::move(notification));
      g_main_context_iteration(_context.get(), /*may_block=*/TRUE);
    }

    // Without the library nothing was ever shown, so the null `close` is not called.
    for (const auto& [bubble, shown] : _shown) notify.close(bubble, nullptr);
    // The bubbles must go while the library is still loaded, as releasing them runs its code;
    // `notify` unloads it when this method returns.
    _shown.clear();
    if (notify.handle) notify.uninit();
    g_main_context_pop_thread_default(_context.get());
  }

 private:
  struct Shown {
    Owned<NotifyNotification, g_object_unref> bubble;
    LocalNotification notification;
  };

  std::vector<LocalNotification> TakeWaiting() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_toShow, {});
  }

  void Show(const Library& notify, LocalNotification notification) {
    // Each way out of here without a bubble on show takes back the count that Post added; for a
    // bubble on show, OnClosed does.
    if (!notify.handle) {
      --_unclosed;
      return;
    }
    std::string body = ValidText(notification.body);
    // Only a service that reads markup gets escaped text; another would display the escapes
    // themselves.
    if (_available && ServiceReadsMarkup(notify)) body = EscapedMarkup(body);
    Owned<NotifyNotification, g_object_unref> owned(
        notify.newNotification(ValidText(notification.title).c_str(), body.c_str(), nullptr));
    // Kept as a plain pointer because ownership moves into the map, where it is also the key by
    // which the signals find their entry.
    NotifyNotification* bubble = owned.get();
    notify.addAction(bubble, CLICK_ACTION, notify.getAppName(), &OnClicked, this, nullptr);
    g_signal_connect(bubble, "closed", G_CALLBACK(&OnClosed), this);

    // Tried even if the last attempt failed, so a service that comes back makes `_available` true
    // again.
    _available = notify.show(bubble, nullptr) != 0;
    if (_available) {
      _shown[bubble] = {.bubble = std::move(owned), .notification = std::move(notification)};
    } else {
      --_unclosed;
    }
  }

  static void OnClicked(NotifyNotification* bubble, char* /*action*/, void* connection) {
    auto& self = *static_cast<Connection*>(connection);
    const auto found = self._shown.find(bubble);
    if (found == self._shown.end()) return;
    const std::lock_guard lock(self._mutex);
    // Copied, because the entry goes as soon as the bubble closes. The lock is for `_clicks`
    // alone.
    self._clicks.push_back(found->second.notification);
  }

  static void OnClosed(NotifyNotification* bubble, void* connection) {
    auto& self = *static_cast<Connection*>(connection);
    // Lowers the count only if the entry was still there, so one bubble is never counted off
    // twice.
    if (self._shown.erase(bubble) > 0) --self._unclosed;
  }

  Owned<GMainContext, g_main_context_unref> _context{g_main_context_new()};
  std::atomic<bool> _available = true;
  std::atomic<bool> _stopped = false;
  std::atomic<int> _unclosed = 0;

  std::mutex _mutex;  ///< Guards the two lists.
  std::vector<LocalNotification> _toShow;
  std::vector<LocalNotification> _clicks;

  std::map<NotifyNotification*, Shown> _shown;  ///< Only the notifier's thread touches it.
};

DesktopNotifier::DesktopNotifier(std::string library)
    : _connection(std::make_shared<Connection>()) {
  // A packaged task gives a future that can be waited on for a limited time, which a thread's join
  // cannot. The task holds its own share of the connection, and the product name is read here, on
  // the constructing thread.
  std::packaged_task<void()> run(
      [connection = _connection, name = AppInfo::Current().productName,
       library = std::move(library)] { connection->Run(name, library); });
  _finished = run.get_future();
  _thread = std::thread(std::move(run));
}

DesktopNotifier::~DesktopNotifier() {
  _connection->Stop();
  // A thread that is still busy after half a second is left to itself, so that quitting does not
  // hang on the service; its share keeps the connection alive. The future of a packaged task does
  // not block when destroyed.
  _finished.wait_for(PATIENCE) == std::future_status::ready ? _thread.join() : _thread.detach();
}

bool DesktopNotifier::IsAvailable() const { return _connection->IsAvailable(); }

void DesktopNotifier::Show(const LocalNotification& notification) {
  _connection->Post(notification);
}

std::vector<LocalNotification> DesktopNotifier::TakeClicks() {
  // Clicks arrive on the other thread and do not wake the loop, so while one is possible the next
  // look comes within 0.2 s; otherwise a paused loop is left to sleep.
  if (_connection->MayBeClicked()) Frame::WakeWithin(CLICK_POLL_INTERVAL);
  return _connection->TakeClicks();
}

}  // namespace Engine
