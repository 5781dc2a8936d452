#include "host/java/JavaClasses.h"

namespace host {

void DefineJavaClasses(Host& host) {
    for (auto define : {
             &DefineFileSaver,
         }) {
        define(host);
    }
}

} // namespace host
