// The voice on Windows: the system's own speech (SAPI), with an Italian voice
// when Windows has one. Speak() is asynchronous and purges what it was saying,
// so nothing ever waits for the voice.
#include "qt/moduli.h"

#include <QObject>
#include <QString>
#include <cstdio>

#include <windows.h>

#include <sapi.h>

namespace {

template <class T> void rilascia(T*& p) {
    if (p) p->Release();
    p = nullptr;
}

bool diagnosi() {
    return qEnvironmentVariableIsSet("AGGETTIVI_DIAGNOSI_VOCE");
}

class VoceSapi final : public Voce {
public:
    VoceSapi(GuastoVoce g, void* c) : guasto(g), chi(c) {
        // Qt has already made this thread a COM apartment; this only counts a use.
        com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        if (FAILED(CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice,
                                    reinterpret_cast<void**>(&voce)))) {
            segnala("la sintesi vocale di Windows (SAPI) non risponde");
            return;
        }
        if (!scegliItaliano()) {
            segnala("Windows non ha una voce italiana: aggiungila da Impostazioni, "
                    "Ora e lingua, Voce (Aggiungi voci), poi riapri il programma");
            return;
        }
        if (diagnosi()) std::fprintf(stderr, "voce: SAPI, voce italiana\n");
    }
    ~VoceSapi() override {
        if (voce) voce->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
        rilascia(voce);
        if (com) CoUninitialize();
    }

    void leggi(const std::vector<std::string>& testi) override {
        if (guasta || !voce) return;
        const QString detto = unaLettura(testi);
        const DWORD modo = SPF_ASYNC | SPF_PURGEBEFORESPEAK | SPF_IS_NOT_XML;
        if (detto.isEmpty())
            voce->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
        else if (FAILED(voce->Speak(reinterpret_cast<LPCWSTR>(detto.utf16()), modo, nullptr)))
            segnala("la sintesi vocale di Windows non riesce a leggere");
    }

private:
    bool scegliItaliano() {
        ISpObjectTokenCategory* categoria = nullptr;
        IEnumSpObjectTokens* elenco = nullptr;
        ISpObjectToken* italiana = nullptr;
        // 410 is Italian's language id, in hexadecimal as SAPI writes it.
        if (SUCCEEDED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL,
                                       IID_ISpObjectTokenCategory,
                                       reinterpret_cast<void**>(&categoria))) &&
            SUCCEEDED(categoria->SetId(SPCAT_VOICES, FALSE)) &&
            SUCCEEDED(categoria->EnumTokens(L"Language=410", nullptr, &elenco)) && elenco &&
            elenco->Next(1, &italiana, nullptr) == S_OK && italiana) {
            const bool fatto = SUCCEEDED(voce->SetVoice(italiana));
            rilascia(italiana);
            rilascia(elenco);
            rilascia(categoria);
            return fatto;
        }
        rilascia(elenco);
        rilascia(categoria);
        return false;
    }

    // Reported after the constructor returns, in this thread, unless the voice is gone.
    void segnala(const char* perche) {
        if (diagnosi()) std::fprintf(stderr, "voce: non disponibile: %s\n", perche);
        if (guasta) return;
        guasta = true;
        QMetaObject::invokeMethod(
            &ponte, [g = guasto, c = chi, p = QByteArray(perche)] { g(c, p.constData()); },
            Qt::QueuedConnection);
    }

    GuastoVoce guasto;
    void* chi;
    QObject ponte;
    ISpVoice* voce = nullptr;
    bool com = false;
    bool guasta = false;
};

} // namespace

Voce* aggettivi_crea_voce(GuastoVoce guasto, void* chi) {
    return new VoceSapi(guasto, chi);
}
