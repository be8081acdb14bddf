// The host activity as the game sees it: static void methods called by name and JNI
// signature, and the static connectivity query. Implementations: the JNI host (a real
// Android activity or a test JVM), the desktop host of the runner, a recording host.
#pragma once
#include <memory>
#include <optional>
#include <string>

namespace mg {

class Host {
public:
    virtual ~Host() = default;
    // Calls the static method; `stringArg` is the one argument of "(Ljava/lang/String;)V"
    // methods, null for "()V". Returns false when the method could not be found (or threw);
    // nothing is reported to the game either way.
    virtual bool callStatic(const std::string& method, const std::string& signature,
                            const std::string* stringArg) = 0;
    // "isConnectedToInternet" "()Z" of the connectivity class; nullopt when missing.
    virtual std::optional<bool> isConnectedToInternet() = 0;
    // Called once per frame on the game thread (desktop host: modal reward dialogs).
    virtual void poll() {}
};

// The installed host; the app installs one at start-up (a host that finds nothing by default).
Host& currentHost();
void setHost(std::unique_ptr<Host> host);

}  // namespace mg
