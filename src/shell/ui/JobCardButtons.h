#pragma once

// The job-card buttons of the registry window, which the other windows'
// navigation entries run too.
class JobCardButtons
{
public:
    virtual ~JobCardButtons() = default;
    virtual void lavor() = 0;   // "lavoro richiesto": the phase sheet
    virtual void modalit() = 0; // "modalità": the letter book
    virtual void accont() = 0;  // "totale onorario": income and outgoings
    // "n.cartella": the archive; false when it is not to be shown.
    virtual bool cartel() = 0;
};
