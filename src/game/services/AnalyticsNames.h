/*
 * Holds the texts under which events, their parameters and user properties are written, in one
 * namespace for each kind. All of them are plain string views, so the compiler does not notice a
 * parameter's name passed as an event's; the namespace at the place of use is what shows the kind.
 * They view string literals, which live as long as the program, so a view may be kept without
 * copying. Changing a text changes what is written from then on, and data recorded under the old
 * text will no longer match it.
 */
#pragma once

#include <string_view>

// The agreed names of analytics events, of their parameters and of user properties.
namespace velmora {

namespace FAEvents {
// These go to AnalyticsManager::LogEvent, which passes each name through TrimEventName. The names
// here come out unchanged: the longest, "spend_virtual_currency", has 22 characters where 40 are
// allowed, and underscores are not replaced. A new name should keep to the same limits, and stay
// free of dots, slashes, brackets, "$" and "#", or it will be recorded under a different text.
inline constexpr std::string_view AdImpression = "ad_impression", AddPaymentInfo = "add_payment_info",
                                  AddShippingInfo = "add_shipping_info", AddToCart = "add_to_cart",
                                  AddToWishlist = "add_to_wishlist", AppOpen = "app_open",
                                  BeginCheckout = "begin_checkout", CampaignDetails = "campaign_details",
                                  EarnVirtualCurrency = "earn_virtual_currency", GenerateLead = "generate_lead",
                                  JoinGroup = "join_group", LevelEnd = "level_end", LevelStart = "level_start",
                                  LevelUp = "level_up", Login = "login", PostScore = "post_score",
                                  Purchase = "purchase", Refund = "refund", RemoveFromCart = "remove_from_cart",
                                  ScreenView = "screen_view", Search = "search", SelectContent = "select_content",
                                  SelectItem = "select_item", SelectPromotion = "select_promotion", Share = "share",
                                  SignUp = "sign_up", SpendVirtualCurrency = "spend_virtual_currency",
                                  TutorialBegin = "tutorial_begin", TutorialComplete = "tutorial_complete",
                                  UnlockAchievement = "unlock_achievement", ViewCart = "view_cart",
                                  ViewItem = "view_item", ViewItemList = "view_item_list",
                                  ViewPromotion = "view_promotion", ViewSearchResults = "view_search_results",
                                  LevelFail = "level_fail", LevelCancel = "level_cancel",
                                  TimeDealStart = "time_deal_start", FriendInvite = "friend_invite";
} // namespace FAEvents

namespace FAParameters {
// LogEvent uses these as keys just as they stand, without trimming. Each text occurs once in this
// list, and that must stay so: two parameters with the same text in one event would leave only the
// later value. The constant does not always mirror its text, as with AdNetworkClickID for "aclid"
// and UnitId for "unit_str_id", so search for both before a change. The value's type matters too:
// Level with an int of 5 is journaled as the text "5", with an int64_t of 5 as a number.
inline constexpr std::string_view AchievementID = "achievement_id", AdFormat = "ad_format", AdNetworkClickID = "aclid",
                                  AdPlatform = "ad_platform", AdSource = "ad_source", AdUnitName = "ad_unit_name",
                                  Affiliation = "affiliation", CP1 = "cp1", Campaign = "campaign",
                                  CampaignID = "campaign_id", Character = "character", Content = "content",
                                  ContentType = "content_type", Coupon = "coupon", CreativeFormat = "creative_format",
                                  CreativeName = "creative_name", CreativeSlot = "creative_slot", Currency = "currency",
                                  Destination = "destination", Discount = "discount", EndDate = "end_date",
                                  ExtendSession = "extend_session", FlightNumber = "flight_number",
                                  GroupID = "group_id", Index = "index", ItemBrand = "item_brand",
                                  ItemCategory = "item_category", ItemCategory2 = "item_category2",
                                  ItemCategory3 = "item_category3", ItemCategory4 = "item_category4",
                                  ItemCategory5 = "item_category5", ItemID = "item_id", ItemListID = "item_list_id",
                                  ItemListName = "item_list_name", ItemName = "item_name", ItemVariant = "item_variant",
                                  Items = "items", Level = "level", PlayTime = "play_time", LevelName = "level_name",
                                  Location = "location", LocationID = "location_id",
                                  MarketingTactic = "marketing_tactic", Medium = "medium", Method = "method",
                                  NumberOfNights = "number_of_nights", NumberOfPassengers = "number_of_passengers",
                                  NumberOfRooms = "number_of_rooms", Origin = "origin", PaymentType = "payment_type",
                                  Price = "price", PromotionID = "promotion_id", PromotionName = "promotion_name",
                                  Quantity = "quantity", Score = "score", ScreenClass = "screen_class",
                                  ScreenName = "screen_name", SearchTerm = "search_term", Shipping = "shipping",
                                  ShippingTier = "shipping_tier", Source = "source", SourcePlatform = "source_platform",
                                  StartDate = "start_date", Success = "success", Tax = "tax", Term = "term",
                                  TransactionID = "transaction_id", TravelClass = "travel_class", Value = "value",
                                  VirtualCurrencyName = "virtual_currency_name", BattleTeamPower = "battle_team_power",
                                  UnitId = "unit_str_id", Time = "time", TimeSinceStart = "time_since_start";
} // namespace FAParameters

namespace FAUserProperties {
// These go to SetUserProperty, which does not trim the name and takes the value as text, so a time
// or a flag has to be turned into text by the caller.
inline constexpr std::string_view AllowAdPersonalizationSignals = "allow_personalized_ads",
                                  SignUpMethod = "sign_up_method", UserType = "user_type", SignUpTime = "sign_up_time";
} // namespace FAUserProperties

} // namespace velmora
