/*
 * Gives each consent status a lowercase word; Unknown shares the final return with any value
 * outside the enumerators.
 */
#include "engine/services/Consent.h"

namespace engine {

std::string_view consentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::NotRequired:
            return "notrequired";
        case ConsentStatus::Required:
            return "required";
        case ConsentStatus::Obtained:
            return "obtained";
        case ConsentStatus::Unknown:
            break;
    }
    return "unknown";
}

}  // namespace engine
