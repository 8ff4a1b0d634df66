#include "ast/Int.h"
#include "plat/Cfg.h"
#include "plat/Http.h"

bool Int::connected = false;

void Int::reset() { connected = false; }

void Int::check()
{
    // Any answer of the site means the network works; no answer means it does not.
    Http::getText(Cfg::probe(), [](const QString&) { connected = true; },
                  [](HttpReq::Err kind, const QString&) {
                      if (kind == HttpReq::Err::Io)
                          connected = false;
                      else if (kind == HttpReq::Err::Status)
                          connected = true;
                  });
}
