#include "bridge/Host.h"

namespace mg {
namespace {
// Until a platform installs its host, every method is missing.
class AbsentHost : public Host {
public:
    bool callStatic(const std::string&, const std::string&, const std::string*) override { return false; }
    std::optional<bool> isConnectedToInternet() override { return std::nullopt; }
};

std::unique_ptr<Host>& slot() {
    static std::unique_ptr<Host>* s = new std::unique_ptr<Host>(std::make_unique<AbsentHost>());
    return *s;
}
}  // namespace

Host& currentHost() { return *slot(); }
void setHost(std::unique_ptr<Host> host) { slot() = host ? std::move(host) : std::make_unique<AbsentHost>(); }

}  // namespace mg
