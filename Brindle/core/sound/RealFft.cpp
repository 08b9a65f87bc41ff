#include "RealFft.h"

#include <fftw3.h>

#include <map>
#include <mutex>

namespace brindle::core {
namespace {

struct RealPlans {
    fftw_plan forward;   // n reals to n/2 + 1 bins
    fftw_plan backward;  // n/2 + 1 bins to n reals, unnormalised
};

// The plans, destroyed at exit with FFTW's own tables so leak checkers stay
// quiet. They assume no alignment, so any std::vector can be handed to them.
class PlanCache {
public:
    ~PlanCache()
    {
        for (auto& [size, p] : m_plans) {
            fftw_destroy_plan(p.forward);
            fftw_destroy_plan(p.backward);
        }
        fftw_cleanup();
    }

    const RealPlans& plansFor(std::size_t n)
    {
        const std::lock_guard lock(m_mutex);
        if (const auto it = m_plans.find(n); it != m_plans.end())
            return it->second;
        std::vector<double> real(n);
        std::vector<std::complex<double>> bins(n / 2 + 1);
        auto* c = reinterpret_cast<fftw_complex*>(bins.data());
        const unsigned flags = FFTW_ESTIMATE | FFTW_UNALIGNED;
        const RealPlans made{fftw_plan_dft_r2c_1d(int(n), real.data(), c, flags),
                             fftw_plan_dft_c2r_1d(int(n), c, real.data(), flags)};
        return m_plans.emplace(n, made).first->second;
    }

private:
    std::mutex m_mutex;
    std::map<std::size_t, RealPlans> m_plans;
};

const RealPlans& plansFor(std::size_t n)
{
    static PlanCache cache;
    return cache.plansFor(n);
}

}  // namespace

void forwardFft(std::vector<double>& in, std::vector<std::complex<double>>& out)
{
    out.resize(in.size() / 2 + 1);
    fftw_execute_dft_r2c(plansFor(in.size()).forward, in.data(), reinterpret_cast<fftw_complex*>(out.data()));
}

void backwardFft(std::vector<std::complex<double>>& in, std::vector<double>& out)
{
    fftw_execute_dft_c2r(plansFor(out.size()).backward, reinterpret_cast<fftw_complex*>(in.data()), out.data());
}

}  // namespace brindle::core
