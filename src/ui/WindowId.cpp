/*
 * Turns a window id into its name through Boost.Describe.
 */
#include "ui/WindowId.h"

#include <boost/describe.hpp>

namespace Orvo {

// Kept in step with the enum by hand: an enumerator left out here would get an empty name.
BOOST_DESCRIBE_ENUM(WindowId, Invaild, UILoading, UILogin, UIHall, UIAgreement, UIShop, UIUserInfo,
                    UIFirstPay, UISetting, UISign, UIHandbook, UIGamePlay, UICollect, UIMail, UIGameRule,
                    UIViewImage, UIMapEvent, UIMapAtlas, UIMapCoin, UIGuide, UIReward, UIEvaluate)

std::string_view NameOf(WindowId id)
{
    return boost::describe::enum_to_string(id, "");
}

}
